/*
 * Turns a level layout into a board ready to play. The order in `build` matters: cells come first,
 * then the goals, whose pending counts the placed pieces lower, then the placements, and last the
 * cubes for cells still free. Faults are logged and passed over, so the rest of the layout is
 * still built. A board without a single cell is killed, and the caller gets null.
 */
#include "core/gameplay/board/building.hpp"

#include "core/gameplay/catalogue.hpp"
#include "core/gameplay/gameObject/basic.hpp"
#include "core/gameplay/tasks.hpp"
#include "data/levelLayout.hpp"
#include "utils/ui.hpp"

#include <fmt/core.h>

namespace tilepop {
namespace {

/// How far below the top of the design area the middle of a board lies.
constexpr float boardCentreY = 705;
// A placement with this id keeps its cell free of the cubes that fill the rest.
constexpr std::string_view emptyCellId = "0";

class Builder {
public:
    Builder(Board& board, const LevelLayout& layout, std::string_view levelName)
        : board_{board}, layout_{layout}, levelName_{levelName} {}

    bool build() {
        for (const LevelLayout::Fault& fault : layout_.faults) report(fault.key, fault.problem);
        makeCells();
        // Checked before `setGoals`, so a failed build leaves the goals panel untouched.
        if (board_.grid.cells().empty()) {
            report("e", "leaves no cell");
            return false;
        }

        // `setGoals` sets the pending counts and each placed piece takes one off: a goal of 10
        // with 3 placed leaves 7. Placing first would lose those deductions.
        setGoals();
        board_.availableColors = layout_.colors;
        for (const LevelLayout::Placement& placement : layout_.placements) apply(placement);
        fillWithCubes();
        // Waits until the cubes are in, so that a cell that looks at its neighbours finds them in
        // place.
        for (Cell* cell : board_.grid.cells()) cell->onGameStart();

        // Shifts the middle of the used cells from the centre of the screen to `boardCentreY`:
        // with the centre at y 480, the board moves down by 225.
        board_.position(board_.getCenterPosition() + Vec2{0, boardCentreY - board_.ui.CC.y});
        board_.initHeight = board_.height();
        return true;
    }

private:
    void report(std::string_view key, std::string_view problem) const {
        board_.ui.log.px("core.gameplay.board")
            .error(fmt::format("level {}, key \"{}\": {}", levelName_, key, problem));
    }

    // Row by row, so that each cube covers the top face of the one below it.
    void makeCells() {
        for (int row = 1; row <= gridSize; ++row) {
            for (int column = 1; column <= gridSize; ++column) {
                if (!layout_.isHole({column, row})) board_.grid.addCell(board_, {column, row});
            }
        }
    }

    void setGoals() {
        std::vector<TaskSpec> goals;
        for (const auto& [key, piece, amount] : layout_.goals) {
            const std::string kind = board_.catalogue.kindOf(piece.id);
            // A goal needs both a task type and a kind in the catalogue; one that lacks either is
            // logged, and the others stand.
            if (Task::exists(piece.id) && !kind.empty()) {
                goals.push_back({key, piece.id, kind, amount, piece.text, {piece.params}});
            } else {
                report(key, "is no goal");
            }
        }

        board_.tasks.board = board_;
        board_.tasks.setTasks(layout_.mvs, goals);
        for (Task* task : board_.tasks.tasks()) {
            Kind& kind = board_.kind(task->spec.objName);
            kind.correspondingTask = task;
            kind.setPendingParamedCount(task->spec.paramsString, task->spec.amount, task->spec.params);
        }
    }

    void apply(const LevelLayout::Placement& placement) {
        for (const auto [column, row] : placement.cells) {
            Cell* cell = board_.grid.at({column, row});
            const std::string_view problem = cell ? place(placement, *cell) : "is a hole";
            if (!problem.empty()) report(placement.key, fmt::format("cell {}, {} {}", column, row, problem));
        }
    }

    /// Tells what went wrong, if anything did.
    std::string_view place(const LevelLayout::Placement& placement, Cell& cell) {
        // The first placement to fill a cell wins; a later one is refused whole, with its add-ons.
        if (!cell.isEmpty()) return "is taken";

        std::string_view problem = placement.piece ? placePiece(*placement.piece, cell) : "";
        // Add-ons are tried even where the piece failed or none was named.
        for (const LevelLayout::Part& part : placement.addons) {
            if (!placeAddOn(part, cell)) problem = "names an unknown add-on";
        }
        return problem;
    }

    std::string_view placePiece(const LevelLayout::Part& part, Cell& cell) {
        if (part.id == emptyCellId) {
            initEmpty_.set(cell.index());
            return {};
        }

        GameObject* piece = board_.catalogue.makePiece(board_, board_.catalogue.kindOf(part.id));
        if (!piece) return "names an unknown piece";
        // The footprint is asked of a finished piece, so one that does not fit has to be killed
        // again here.
        if (!piece->footprint().fitsAt(cell)) {
            piece->kill();
            return "has no room for the piece";
        }
        cell.setGameObject(*piece);
        piece->setParams({part.params});
        // Counts the piece against the pending amount of its kind, under the text of its
        // parameters.
        piece->kind().addPendingParamedCount(part.text, -1);
        return {};
    }

    bool placeAddOn(const LevelLayout::Part& part, Cell& cell) {
        AddOn* addOn = board_.catalogue.makeAddOn(board_, board_.catalogue.kindOf(part.id));
        if (!addOn) return false;
        cell.addAddOn(*addOn);
        // An add-on without parameters in the layout keeps the state it was made with.
        if (!part.text.empty()) addOn->setParams({part.params});
        return true;
    }

    void fillWithCubes() {
        for (Cell* cell : board_.grid.cells()) {
            if (cell->isEmpty() && !initEmpty_.test(cell->index())) board_.place<Basic>(*cell).setParams({});
        }
    }

    Board& board_;
    const LevelLayout& layout_;
    std::string_view levelName_;
    CellMarks initEmpty_;
};

}  // namespace

Board* buildBoard(Group& parent, const BoardSetting& setting, const LevelLayout& layout, std::string_view levelName) {
    auto& board = parent.add<Board>(setting);
    if (!Builder{board, layout, levelName}.build()) {
        board.kill();
        return nullptr;
    }
    board.toBack();
    return &board;
}

}  // namespace tilepop
