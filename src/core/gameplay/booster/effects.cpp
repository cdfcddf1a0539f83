/*
 * Carries out the booster effects, each a function that takes the tapped cell, and finds them by
 * id in one constant table. Most effects show a figure through perform, which closes the gate, and
 * time their strikes to it with delays on that gate. The strikes of one sweep share a Source, so a
 * piece with the bonusSolitaryReact trait is hit once even when several of them land on it. Only
 * boiler can refuse a cell, and bone ignores which cell of the board was tapped.
 */
#include "core/gameplay/booster/effects.hpp"

#include "core/gameplay/board/shuffle.hpp"
#include "core/gameplay/gameObject/bonus/bonus.hpp"
#include "core/gameplay/pieceArt.hpp"
#include "engine/skeleton/skeleton.hpp"

namespace tilepop {
namespace {

/// When the bee reaches each column.
constexpr Millis beeDelays[gridSize]{250ms, 280ms, 370ms, 460ms, 550ms, 640ms, 730ms, 820ms, 910ms};
constexpr GridPos diagonals[]{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr Millis rocketLaunch = 450ms;
constexpr int tntRadius = 2;

/// Closes input, and plays a booster's animation once.
SkeletonObject& perform(Board& board, Group& layer, const std::string& folder, const std::string& name,
                        const std::string& animation, Vec2 place) {
    board.gate.isBlocked = true;
    SkeletonObject& figure = board.ui.loadSkeleton(layer, {.dir = "res/skeletons/" + folder + "/",
                                                           .name = name,
                                                           .x = place.x,
                                                           .y = place.y,
                                                           .scale = figureScale,
                                                           .animation = animation,
                                                           .loop = false});
    // The figure is removed when its single run ends, so a caller may adjust the returned
    // reference at once but must not keep it.
    onNextComplete(figure, figure.killer());
    return figure;
}

/// The middle of the screen's width, `height` above its bottom line.
Vec2 aboveBottom(const Ui& ui, float height) {
    return {ui.CC.x, ui.AS.bottom - height};
}

/// Does nothing for a hole.
void strikeAfter(Millis delay, Cell* cell, Source source) {
    // Only the cell is captured; its contents are looked up when the delay ends, so the strike
    // meets whatever stands there by then.
    if (cell) cell->board.gate.tempBlockFor(delay, [cell, source] { cell->remove(source); });
}

bool catapult(Cell& tapped) {
    Board& board = tapped.board;
    board.ui.audio.play("booster_catapult");
    SkeletonObject& machine =
        perform(board, board, "boosters/catapult", "Catapult", "StartCatapult", aboveBottom(board.ui, 400));
    if (auto* aim = machine.skeleton().findBone("aim")) aim->position = tapped.position() - machine.position();

    // The callback holds references to the cell and its board, so both must still exist after
    // 1150ms.
    board.gate.tempBlockFor(1150ms, [&board, &tapped] {
        shake(board.ui.tweens, board, 4, 100ms, {.x = 5, .y = 25});
        tapped.remove();
    });
    return true;
}

bool bee(Cell& tapped) {
    Board& board = tapped.board;
    board.ui.audio.play("booster_bee");
    perform(board, board, "boosters/bee", "Bee", "animation1", {board.ui.CC.x, tapped.position().y});

    const Source source = board.newSource();
    for (int column = 1; column <= gridSize; ++column) {
        // Columns count from 1 and the array from 0: column 3 is struck after beeDelays[2], which
        // is 370ms.
        strikeAfter(beeDelays[column - 1], board.grid.at({column, tapped.pos.y}), source);
    }
    return true;
}

bool dumbbell(Cell& tapped) {
    Board& board = tapped.board;
    board.ui.audio.play("booster_dumbbell");
    perform(board, board, "boosters/dumbbell", "dumbbell", "in", {tapped.position().x, board.ui.CC.y});
    board.ui.timers.delay(900ms, board, [&board] { shake(board.ui.tweens, board, 8, 150ms, {.y = 35}); });

    const Source source = board.newSource();
    for (int row = 1; row <= gridSize; ++row) {
        // The sweep starts at the highest row number and ends at row 1. With nine rows, row 9 is
        // struck after 385ms and row 1 after 665ms.
        strikeAfter(350ms + 35ms * (gridSize - row + 1), board.grid.at({tapped.pos.x, row}), source);
    }
    return true;
}

bool bone(Cell& tapped) {
    shuffle(tapped.board);
    return true;
}

void sendSparks(const Cell& origin, GridPos direction) {
    constexpr Millis time = 2500ms;
    Ui& ui = origin.board.ui;
    const Vec2 start = origin.position();
    ParticleEffect& sparks = ui.emitter(origin.board.G, "star", {.x = start.x, .y = start.y, .durationinc = time});
    ui.tweens.by(sparks, {.position = Vec2{direction.x, direction.y} * ui.SS.y},
                 {.time = time, .delay = rocketLaunch, .onComplete = sparks.killer()});
}

bool diagonalRocket(Cell& tapped) {
    Board& board = tapped.board;
    // Matched by decTempBlocking at the end; a return added between the two would leave the gate's
    // block raised.
    board.gate.incTempBlocking();
    board.ui.audio.play("booster_rocket");
    // The tapped cell is struck here at once, which is why the loop below starts at distance 1.
    tapped.remove();
    perform(board, board.topG, "commonfx", "Bomb", "StartDiagonalRocket", tapped.position());

    const Source source = board.newSource();
    for (int distance = 1; distance < gridSize; ++distance) {
        // Distance 1 is hit at 525ms and distance 2 at 615ms, on all four arms together.
        const Millis delay = rocketLaunch + 75ms + 90ms * (distance - 1);
        for (const auto [dx, dy] : diagonals)
            strikeAfter(delay, tapped.neighbour({dx * distance, dy * distance}), source);
    }
    for (const GridPos direction : diagonals) sendSparks(tapped, direction);
    board.gate.decTempBlocking();
    return true;
}

// The bonus already belongs to its cell and only appears to fly there: it starts at an offset from
// the cell and is tweened home to zero. With the boiler at {360, 900} and the cell at {160, 400},
// the offset is {200, 250}.
void leapFromBoiler(Bonus& bonus, Vec2 boiler) {
    constexpr Millis brewTime = 800ms;
    static constexpr Millis leapTime = 500ms;
    Ui& ui = bonus.board().ui;
    const Vec2 start = boiler - Vec2{0, 250} - bonus.node().position();
    bonus.visible = false;
    bonus.position(start);

    const auto appear = [&ui, &bonus, start] {
        bonus.visible = true;
        sway(ui.tweens, bonus.animation(), leapTime,
             {.x = 0.4f * start.x,
              .y = -200,
              .xScale = 0.2f,
              .yScale = 0.3f,
              .rotation = ui.engine.decor.range(-75, 75)});
    };
    // A tween cancelled during the brewing has not run appear yet; without this the bonus would
    // stay hidden and away from its cell.
    const auto settle = [&bonus] {
        bonus.visible = true;
        bonus.position({});
    };
    ui.tweens.to(
        bonus, {.position = Vec2{}},
        {.time = leapTime, .delay = brewTime, .easing = Easing::outCubic, .onStart = appear, .onCancel = settle});
}

bool boiler(Cell& tapped) {
    // Refuses before anything changes. A blocking add-on would keep the strike below from the
    // piece, whose place the bonus needs.
    if (!tapped.go_is_a("basic") || tapped.isBlocked()) return false;

    Board& board = tapped.board;
    // The 800ms brew plus the 500ms leap in leapFromBoiler; change them together.
    board.gate.tempBlockFor(1300ms, {});
    tapped.remove();
    const Vec2 place = aboveBottom(board.ui, 300);
    perform(board, board.topG, "boosters/boiler", "boiler2", "appear", place);
    board.ui.audio.play("mpot", {.delay = 380ms});

    const BonusType type = board.ui.engine.random.pick(std::array{BonusType::line, BonusType::bomb});
    leapFromBoiler(placeBonus(tapped, type), place);
    board.cycle.checkBoardPowerups();
    return true;
}

int sign(int value) {
    return std::clamp(value, -1, 1);
}

void rattle(Cell& cell, GridPos offset) {
    Gate& gate = cell.board.gate;
    gate.incTempBlocking();
    // Pushes away from the centre by at most 50 on each axis: the offset {-3, 0} gives x = -50 and
    // y = 0.
    shake(cell.board.ui.tweens, cell.g, 3, 250ms, {.x = 50 * sign(offset.x), .y = 50 * sign(offset.y)},
          [&gate] { gate.decTempBlocking(); });
}

void explode(const Cell& centre) {
    Board& board = centre.board;
    shake(board.ui.tweens, board, 8, 150ms, {.y = 50});

    const Source source = board.newSource();
    for (int dy = -tntRadius; dy <= tntRadius; ++dy) {
        // Rows further from the centre reach less far, which makes a diamond of 1, 3, 5, 3 and 1
        // cells, 13 in all with the centre.
        const int reach = tntRadius - std::abs(dy);
        for (int dx = -reach; dx <= reach; ++dx) {
            if (Cell* cell = centre.neighbour({dx, dy})) cell->remove(source);
        }
    }
    for (Cell* cell : board.grid.cells()) {
        const GridPos offset = cell->pos - centre.pos;
        if (offset.steps() == tntRadius + 1) rattle(*cell, offset);
    }
}

bool tnt(Cell& tapped) {
    Board& board = tapped.board;
    board.ui.audio.play("booster_tnt0", {.delay = 50ms});
    board.ui.audio.play("booster_tnt", {.delay = 800ms});
    perform(board, board.topG, "boosters/tnt", "TNT", "Start_TNT", tapped.position());
    board.gate.tempBlockFor(800ms, [&tapped] { explode(tapped); });
    return true;
}

constexpr BoosterKind kinds[]{
    {"b4", "Catapult", catapult},
    {"b5", "Bee", bee},
    {"b6", "Dumbbell", dumbbell},
    {"b7", "Bone", bone},
    {"b8", "DiagonalRocket", diagonalRocket},
    {"b9", "Boiler", boiler},
    {"b10", "Tnt", tnt},
};

}  // namespace

std::span<const BoosterKind> boosterKinds() {
    return kinds;
}

// The table lasts as long as the program, so the returned pointer may be kept.
const BoosterKind* findBoosterKind(std::string_view id) {
    for (const BoosterKind& kind : kinds) {
        if (kind.id == id) return &kind;
    }
    return nullptr;
}

}  // namespace tilepop
