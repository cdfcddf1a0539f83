/*
 * Builds the help overlay as a child of the board, so it works in the board's coordinates. Both
 * forms share the dimming and the plate and differ in how they end: one hands the tap to
 * `TapModes` and finishes after it, the other lays a catcher over everything and finishes at the
 * first touch. The constructor brings the board forward and halts the game, and `finish` undoes
 * both, so every overlay needs a way to reach it.
 */
#include "core/gameplay/board/tutorial.hpp"

#include "core/gameplay/board.hpp"
#include "core/gameplay/hintPanels.hpp"
#include "core/windows/dim.hpp"
#include "engine/display/snapshot.hpp"
#include "utils/ui.hpp"

namespace tilepop {
namespace {

using Cells = std::vector<Cell*>;

class Tutorial final : public Group {
public:
    explicit Tutorial(Board& board) : board_{board}, ui_{board.ui} {
        board.toFront();
        board.gameStarted = false;
    }

    void askForTap(const Cells& cells, JsonView entry) {
        dimAllBut(cells, 100);
        pointAt(cells);
        explain(entry, cells, 150);

        CellMarks allowed;
        for (const Cell* cell : cells) allowed.set(cell->index());
        // `TapModes` calls this after the tapped piece has had its touch.
        board_.taps.setTutorialMode(allowed, guard([this] { finish(); }));
    }

    void highlight(const Cells& cells, JsonView entry) {
        dimAllBut(cells, 150);
        explain(entry, cells, 200);

        Image& catcher = createBgFade(ui_, board_.foreground, {.alpha = 0.01});
        catcher.onTouch = [this, &catcher](const TouchEvent&) {
            // The catcher lies in the board's foreground, outside this group, so it would outlive
            // the `kill` in `finish`.
            catcher.kill();
            finish();
            return true;
        };
    }

private:
    // Multiplied with the screen, the white patches leave what lies beneath them as it is.
    void dimAllBut(const Cells& cells, float patchSize) {
        auto& dim = add<Snapshot>(ui_.FS);
        // The screen's centre, converted to the board's coordinates. The patches below are placed
        // relative to it.
        dim.position(ui_.CC - board_.position());
        dim.blend = Blend::multiply;
        createBgFade(ui_, dim, {.position = Vec2{}, .alpha = 0.7});
        for (const Cell* cell : cells) {
            const Vec2 at = cell->position() - dim.position();
            ui_.placeImage(
                dim, {.url = "res/gameplay/ui/help_over.png", .x = at.x, .y = at.y, .w = patchSize, .h = patchSize});
        }
    }

    void pointAt(const Cells& cells) {
        Group& pointer = add();
        for (const Cell* cell : cells) {
            // Adds up to the average of the cell positions: for two cells at x 100 and 300 it is
            // 50 + 150 = 200.
            pointer.position(pointer.position() + cell->position() / static_cast<float>(cells.size()));
        }
        const auto hand = [&](const char* url) -> Node& {
            return ui_.placeImage(pointer, {.url = url, .w = 161, .h = 161, .ax = 0, .ay = 0});
        };
        Node& first = hand("res/gameplay/ui/h1.png");
        // The second picture shows for 500 ms, then the first for 200 ms, and so on.
        alternate(hand("res/gameplay/ui/h2.png"), 500ms, first, 200ms);
    }

    void alternate(Node& shown, Millis time, Node& next, Millis nextTime) {
        shown.visible = true;
        next.visible = false;
        // Each call schedules the next with the two images and their times exchanged. The tutorial
        // owns the timer, so the chain ends with it.
        ui_.timers.delay(time, *this,
                         // NOLINTNEXTLINE(readability-suspicious-call-argument): the two take turns
                         [this, &shown, time, &next, nextTime] { alternate(next, nextTime, shown, time); });
    }

    void explain(JsonView entry, const Cells& cells, float aboveTopRow) {
        // The plate is placed above the highest of the cells. If there are none, this stays 0 and
        // the height is measured from one row below the board.
        int topRow = 0;
        for (const Cell* cell : cells) topRow = std::max(topRow, cell->pos.y);

        HintOptions hint{.position = {ui_.CC.x - board_.x, board_.grid.getNodePosition({1, topRow}).y - aboveTopRow}};
        if (const auto key = entry["title"].text()) hint.title = ui_.LOC(*key);
        if (const auto key = entry["desc"].text()) hint.description = ui_.LOC(*key);
        createTutorialWindow(ui_, *this, hint);
    }

    void finish() {
        board_.toBack();
        board_.gameStarted = true;
        // Comes last, since it ends the object whose members the lines above still use.
        kill();
    }

    Board& board_;
    Ui& ui_;
};

Cells listedCells(const Board& board, JsonView list) {
    Cells cells;
    for (const JsonView place : list.items()) {
        // A missing number becomes 0, which is off the board because places count from 1, so `at`
        // returns null and the entry is skipped.
        Cell* cell = board.grid.at({place.at(0).integer().value_or(0), place.at(1).integer().value_or(0)});
        if (cell && !cell->isEmpty()) cells.push_back(cell);
    }
    return cells;
}

Cells highlightedCells(const Board& board, JsonView entry) {
    const std::optional<std::string> piece = entry["hl_go"].text();
    const std::string addOn = entry["hl_addon"].text().value_or("");
    // `hl_go` takes precedence; `hl_addon` is only looked at when the entry has no `hl_go`.
    return board.grid.cellsWhere(
        [&](const Cell& cell) { return piece ? cell.go_is_a(*piece) : cell.addon_is_a(addOn); });
}

}  // namespace

void showTutorial(Board& board, JsonView entry) {
    if (!entry.isObject()) return;
    if (!entry["toFront"].exists()) return board.add<Tutorial>(board).highlight(highlightedCells(board, entry), entry);

    // With nothing to tap there would be no way out of it.
    const Cells cells = listedCells(board, entry["toFront"]);
    if (!cells.empty()) board.add<Tutorial>(board).askForTap(cells, entry);
}

}  // namespace tilepop
