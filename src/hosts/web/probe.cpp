/*
 * Describes the running game to the page's probe as a tree of plain values. When the page asks,
 * the report gathers the time, the scene, the things in sight and the board, and sends them back
 * in a call of its own. Positions go out in pixels, the unit in which pointer events come in, so a
 * reported point can be used for a touch as it stands.
 */
#include "hosts/web/probe.hpp"

#include "core/gameplay/board.hpp"
#include "core/gameplay/tasks.hpp"
#include "engine/engine.hpp"
#include "hosts/common/sight.hpp"
#include "scenes/gameplay.hpp"
#include "umbo/bridge.hpp"

namespace tilepop {
namespace {

using umbo::Params;
using umbo::Value;

Value pixelAt(Vec2 position, const Screen& screen) {
    const Vec2 pixel = screen.contentToPixels().apply(position);
    return Params{{"x", pixel.x}, {"y", pixel.y}};
}

Value describeBoard(const Engine& engine) {
    // The cast gives null for any other scene, and the board is then an empty value.
    const auto* scene = dynamic_cast<const GameplayScene*>(engine.scenes.current());
    const Board* board = scene ? scene->board() : nullptr;
    if (!board) return {};

    Params goals;
    for (const Task* task : board->tasks.tasks()) goals[task->spec.key] = task->count();
    std::vector<Value> pieces;
    for (const Cell* cell : board->grid.cells()) {
        // Cells without a piece are left out, so a place in the list does not tell the cell;
        // column and row do.
        if (!cell->go()) continue;
        pieces.emplace_back(Params{{"column", cell->pos.x},
                                   {"row", cell->pos.y},
                                   {"kind", cell->go()->name()},
                                   {"type", cell->go()->type},
                                   {"at", pixelAt(cell->bgGroup.localToContent(), engine.screen)}});
    }
    return Params{{"moves", board->tasks.moves()},
                  {"waiting", board->gate.isWaiting()},
                  {"over", board->ending.isGameOver()},
                  {"won", board->ending.isGameWon()},
                  {"goals", goals},
                  {"pieces", pieces}};
}

Value describeScreen(const Engine& engine) {
    std::vector<Value> sights;
    for (const drive::Seen& seen : drive::lookAt(engine)) {
        sights.emplace_back(Params{{"name", seen.name}, {"at", pixelAt(seen.shown.centre(), engine.screen)}});
    }
    return Params{{"time", engine.time().count()},
                  {"scene", engine.scenes.currentName()},
                  {"sights", sights},
                  {"board", describeBoard(engine)}};
}

}  // namespace

void answerProbe(PageScripts& page, const Engine& engine, const Owner& owner) {
    const umbo::Bridge probe{page, "probe"};
    // The bridge is copied because the listener outlives this call; the engine is only referenced
    // and must outlive the listener.
    const auto report = [probe, &engine](JsonView) { probe.call("report", describeScreen(engine)); };
    probe.call("listen", umbo::Bridge::listener(owner, report));
}

}  // namespace tilepop
