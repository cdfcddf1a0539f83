/*
 * Turns a bonus's strike into hits on cells, either at once or spread over time through the gate.
 * Hits from one striker and its copies carry the same `source_`, so they can be told to come from
 * one bonus. Delayed hits capture a copy of the striker and a position, and look the cell up only
 * when they land. Sparks and shakes are added for show and hit nothing.
 */
#include "core/gameplay/gameObject/bonus/striker.hpp"

#include "core/gameplay/board.hpp"
#include "utils/animation.hpp"
#include "utils/ui.hpp"

namespace tilepop {
namespace {

/// When a rocket reaches the cell at each distance from its start.
constexpr Millis sweepDelays[gridSize] = {0ms, 75ms, 125ms, 185ms, 245ms, 305ms, 365ms, 425ms, 480ms};
constexpr Millis waveStep = 50ms;

/// The larger of the two distances: cells at the same one form a square.
int ringOf(GridPos step) {
    return std::max(std::abs(step.x), std::abs(step.y));
}

/// The corners of a square, cut off at the edges of the board.
std::pair<GridPos, GridPos> squareAround(GridPos centre, int radius) {
    return {{std::max(centre.x - radius, 1), std::max(centre.y - radius, 1)},
            {std::min(centre.x + radius, gridSize), std::min(centre.y + radius, gridSize)}};
}

}  // namespace

Striker::Striker(Board& board) : board_{&board}, source_{board.newSource()} {}

// Positions without a cell are passed over.
void Striker::nodeRemove(GridPos pos) const {
    if (Cell* cell = board_->grid.at(pos)) cell->remove(source_);
}

void Striker::removeAlongLine(GridPos origin, Direction direction, Near near) const {
    for (int place = 1; place <= gridSize; ++place) {
        const GridPos pos = direction == Direction::horizontal ? GridPos{place, origin.y} : GridPos{origin.x, place};
        if (!board_->grid.at(pos)) continue;

        // Indexes `sweepDelays`, so the origin must lie on the board: from 1 to `gridSize` the
        // distance is at most `gridSize` - 1, the last entry.
        const int distance = (pos - origin).steps();
        const bool spared = near == Near::skip && distance <= 1;
        // Spared cells still take their place on the gate; only the hit is dropped.
        board_->gate.blockFor(sweepDelays[distance], [striker = *this, pos, spared] {
            if (!spared) striker.nodeRemove(pos);
        });
    }
    sendSparks(origin, direction);
}

void Striker::sendSparks(GridPos origin, Direction direction) const {
    Ui& ui = board_->ui;
    const Vec2 start = board_->grid.getNodePosition(origin);
    const bool horizontal = direction == Direction::horizontal;
    const Vec2 way = horizontal ? Vec2{1.4f * ui.SS.x, 0} : Vec2{0, ui.SS.y};

    for (const Vec2 end : {start - way, start + way}) {
        ParticleEffect& sparks = ui.emitter(board_->G, "star", {.x = start.x, .y = start.y, .durationinc = 730ms});
        ui.tweens.to(sparks, {.position = end}, {.time = horizontal ? 600ms : 800ms, .easing = Easing::inCubic});
    }
}

void Striker::blowUp(GridPos centre, int radius, GridPos bomb) const {
    // The ring lies one step outside the blast, and the loops leave out its corners. With radius 1
    // around (5, 5) it spans 3 to 7, so columns 4 to 6 and rows 4 to 6 are pushed on each side.
    const auto [ringLow, ringHigh] = squareAround(centre, radius + 1);
    for (int column = ringLow.x + 1; column < ringHigh.x; ++column) {
        for (const int row : {ringHigh.y, ringLow.y}) shakeNode({column, row}, radius, bomb);
    }
    for (int row = ringLow.y + 1; row < ringHigh.y; ++row) {
        for (const int column : {ringLow.x, ringHigh.x}) shakeNode({column, row}, radius, bomb);
    }

    for (Cell* cell : board_->grid.cells()) {
        if (ringOf(cell->pos - centre) <= radius) cell->remove(source_);
    }

    const auto force = static_cast<float>(radius);
    shake(board_->ui.tweens, *board_, 15, 200ms, {.x = 5 + 10 * force, .y = 5 + 5 * force});
}

void Striker::shakeNode(GridPos pos, int radius, GridPos bomb) const {
    Cell* cell = board_->grid.at(pos);
    const GridPos away = pos - bomb;
    // The last test also keeps `ringOf(away)` from being zero in the division below.
    if (!cell || cell->isEmpty() || away == GridPos{}) return;

    // Scales the larger part of the push to 10 * radius, whatever the distance: for radius 1 and a
    // cell at (2, 1) from the bomb it is (10, -5). The y is flipped between grid and screen.
    const Vec2 push = Vec2{away.x, -away.y} * static_cast<float>(10 * radius) / static_cast<float>(ringOf(away));
    Gate& gate = board_->gate;
    gate.incBlocking();
    shake(board_->ui.tweens, cell->g, 1, 120ms, {.position = push}, [&gate] { gate.decBlocking(); });
}

void Striker::removeAll(GridPos centre) const {
    for (const Cell* cell : board_->grid.cells()) {
        // Each further step from the centre adds 50 ms, so a cell three steps along its row is hit
        // after 150 ms.
        board_->gate.blockFor((cell->pos - centre).steps() * waveStep,
                              [striker = *this, pos = cell->pos] { striker.nodeRemove(pos); });
    }
}

}  // namespace tilepop
