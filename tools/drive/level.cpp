/*
 * Links a running game to the level on its screen: it finds the board through the current scene,
 * describes it as JSON, taps its cells and walks from the home page to a board that is open for
 * moves. Callers go through `enterLevel` first and `passIntro` second, since the first returns as
 * soon as a board exists, with the goals still over it. No board is kept between calls; it is
 * looked up anew whenever it is needed.
 */
#include "drive/level.hpp"

#include "app/app.hpp"
#include "core/gameplay/board.hpp"
#include "core/gameplay/tasks.hpp"
#include "core/shell.hpp"
#include "drive/game.hpp"
#include "scenes/gameplay.hpp"

#include <nlohmann/json.hpp>

namespace tilepop::drive {
namespace {

/// Longer than any window or bubble takes to open.
constexpr Millis settlingTime = 1s;

Json describe(const Cell& cell) {
    Json entry{{"x", cell.pos.x}, {"y", cell.pos.y}, {"addons", Json::array()}};
    for (const AddOn* addOn : cell.addOns()) entry["addons"].push_back(addOn->name());
    // An empty cell gets neither key, while a piece without a type gets a null `type`, so a reader
    // can tell the two apart.
    if (const GameObject* piece = cell.go()) {
        entry["kind"] = piece->name();
        entry["type"] = piece->type ? Json(*piece->type) : Json{};
    }
    return entry;
}

// The text can already be found while its window is still moving, so the click waits until the
// window has come to rest.
bool clickWhenSettled(Game& game, const std::string& text) {
    if (!game.waitFor(text)) return false;
    game.wait(settlingTime);
    return game.click(text);
}

}  // namespace

Board* boardOf(Game& game) {
    const auto* scene = dynamic_cast<const GameplayScene*>(game.engine.scenes.current());
    return scene ? scene->board() : nullptr;
}

bool tapCell(Game& game, GridPos pos) {
    const Board* board = boardOf(game);
    const Cell* cell = board ? board->grid.at(pos) : nullptr;
    // The result tells only that the cell exists, not that the tap reached it through whatever
    // lies above.
    if (cell) game.tap(cell->bgGroup.localToContent());
    return cell != nullptr;
}

Json describe(const Board& board) {
    Json answer{{"moves", board.tasks.moves()},
                {"score", board.tasks.score()},
                {"stars", board.tasks.getStarsCount()},
                {"blocked", board.gate.isBlocked},
                {"waiting", board.gate.isWaiting()},
                {"over", board.ending.isGameOver()},
                {"won", board.ending.isGameWon()},
                {"stats", board.stats()},
                {"goals", Json::object()},
                {"cells", Json::array()}};
    for (const Task* task : board.tasks.tasks()) answer["goals"][task->spec.key] = task->count();
    for (const Cell* cell : board.grid.cells()) answer["cells"].push_back(describe(*cell));
    return answer;
}

bool enterLevel(Game& game) {
    if (!game.waitUntil([&game] { return game.scene() == "scenes.home"; })) return false;
    const Shell& shell = game.app().shell();
    return clickWhenSettled(game, shell.ui.LOC("menu.playlevel", {{"n", shell.getCurrentLevel()}})) &&
           clickWhenSettled(game, shell.ui.LOC("menu.play")) &&
           game.waitUntil([&game] { return boardOf(game) != nullptr; }, 5s);
}

bool passIntro(Game& game) {
    const std::string title = game.app().shell().ui.LOC("game.goals");
    if (!game.waitFor(title)) return false;
    game.wait(settlingTime);
    return clickWhenSettled(game, title) && game.waitUntil([&] {
        // Asks for the board on every try, because the scene may change during the wait.
        const Board* board = boardOf(game);
        return board && !game.sees(title) && !board->gate.isWaiting();
    });
}

}  // namespace tilepop::drive
