/*
 * Spends a spawner's throws and flies what they produce. A strike or a pop next door reaches
 * decStage(), which lowers the count and calls onThrow(); the derived class can then use
 * pickTarget() for a cell and launch() for the flight. The thrown object is in its cell from the
 * start, and only its art travels.
 */
#include "core/gameplay/gameObject/types/spawner.hpp"

#include "core/gameplay/pieceArt.hpp"

namespace tilepop {
namespace {

Vec2 between(Vec2 from, Vec2 to, float share) {
    return from + (to - from) * share;
}

void placeOnArc(Node& art, const Arc& arc, Vec2 start, float time) {
    const float way = ease(arc.easing, time);
    // `time` runs from 0 to 1. With a flight of 500 ms and a growth of 250 ms the ratio is 2, so
    // full size is reached at 0.5 and held.
    const float grown = arc.growth ? std::min(static_cast<float>(time * (arc.time / *arc.growth)), 1.f) : way;
    const Vec2 scale = between(arc.startScale, arc.endScale, grown);
    art.scale(scale.x, scale.y);
    art.position(between(start, arc.to, way) + Vec2{0, arc.hop * standartFallingEasing()(time)});
}

/// Back into its own layer, under any add-ons that belong over it.
void seat(BoardObject& thrown) {
    Cell& cell = thrown.node();
    if (&thrown == cell.go()) cell.g.insert(thrown, 0);
    for (AddOn* addOn : cell.addOns()) addOn->setNode(cell);
}

}  // namespace

bool Spawner::onRemove(const Hit& /*hit*/) {
    decStage();
    return false;
}

void Spawner::decStage() {
    if (isSpent()) return;
    --n_;
    onThrow();
}

Cell* Spawner::pickTarget(const std::function<bool(const Cell&)>& isEligible) const {
    // It does throw behind the offer of more moves: the goal may need this very egg.
    if (board().ending.hasEnded()) return nullptr;
    const std::vector<Cell*> eligible = board().grid.cellsWhere(isEligible);
    return eligible.empty() ? nullptr : random().pick(eligible);
}

void Spawner::launch(BoardObject& thrown, const Arc& arc, Callback landed) const {
    gate().incTempBlocking();
    gate().isBlocked = true;

    // The art hangs in the target cell's group, so the spawner's position is converted to an
    // offset from that cell.
    const Vec2 start = node().position() + arc.from - thrown.node().position();
    thrown.node().topGroup.insert(thrown);
    placeOnArc(thrown, arc, start, 0);

    const auto fly = thrown.guard([&thrown, arc, start](float time) { placeOnArc(thrown, arc, start, time); });
    // The handle tells whether the object outlived the flight. The block is lifted either way, or
    // the gate would stay held after a loss in the air.
    const auto land = [&gate = gate(), art = Handle{thrown}, landed = std::move(landed)] {
        if (art) {
            seat(*art);
            call(landed);
        }
        gate.decTempBlocking();
    };
    // Run on the board, so the landing does not depend on the thrown object.
    tweens().run(board(), fly, {.time = arc.time, .onComplete = land});
}

void Spawner::lowerPending(std::string_view kind, int count) const {
    board().kind(kind).addPendingParamedCount("", -count);
}

void Spawner::nod(Node& art) const {
    tilepop::shake(tweens(), art, 1, 200ms, {.y = -3, .rotation = -2});
}

}  // namespace tilepop
