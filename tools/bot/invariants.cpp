/*
 * Looks for the first contradiction on a board and words it as the end of a sentence. The cells
 * are searched before the gate, and within a cell the rules for every moment come before those for
 * a board at rest. An empty view means no fault, so each check can hand its result straight on.
 */
#include "bot/invariants.hpp"

#include "core/gameplay/board.hpp"
#include "core/gameplay/gameObject/basic.hpp"
#include "core/gameplay/tasks.hpp"

#include <fmt/core.h>

namespace tilepop::bot {
namespace {

// A piece may cover several cells, so its footprint is searched for this very cell, by address.
std::string_view faultOfPiece(const Cell& cell, const GameObject& piece) {
    const std::vector<Cell*>& covered = piece.footprint().nodes();
    if (std::find(covered.begin(), covered.end(), &cell) == covered.end()) return "does not know its cell";
    if (piece.isDestroyed()) return "is destroyed";
    return {};
}

std::string_view faultOfRestingPiece(const Cell& cell, const GameObject& piece) {
    const auto* falling = cell.goAs<Collapsible>();
    const auto* cube = cell.goAs<Basic>();
    if (piece.isCollapsing()) return "is still falling";
    if (piece.isBlocked) return "still refuses taps";
    // A piece in a blocked cell may hang above a gap, so only those in unblocked cells are asked.
    if (falling && !cell.isBlocked() && falling->checkCollapse()) return "hangs above a cell it could fall to";
    if (cube && cube->notEmitting) return "is still claimed by a fan";
    return {};
}

/// A piece that another was put on top of is still drawn in the cell, and would stay there for good.
bool hidesSecondCube(const Cell& cell) {
    for (std::size_t i = 0; i < cell.g.numChildren(); ++i) {
        const auto* cube = dynamic_cast<const Basic*>(&cell.g.child(i));
        if (cube && cube != cell.go()) return true;
    }
    return false;
}

std::string_view faultOfCell(const Cell& cell, bool atRest) {
    // Comes before the test for a piece, because a hidden cube can also lie in a cell that counts
    // as a gap.
    if (hidesSecondCube(cell)) return "shares its cell with a cube";
    const GameObject* piece = cell.go();
    if (!piece) return {};
    const std::string_view fault = faultOfPiece(cell, *piece);
    return fault.empty() && atRest ? faultOfRestingPiece(cell, *piece) : fault;
}

std::string_view faultOfGate(const Board& board) {
    const Gate& gate = board.gate;
    const bool isOver = board.ending.isGameOver();
    // Holds at every moment, so it is tested before the return for a busy board. With 0 moves left
    // an open gate is a fault even if the game is not over yet.
    if (!gate.isBlocked && (isOver || board.tasks.moves() == 0)) return "input is open though no move may be made";
    if (!isAtRest(board)) return {};
    if (gate.sem.svalue() > 0 || gate.blockingSem.svalue() > 0) return "a counter is raised though nothing waits";
    if (board.falling.numCollapsing() > 0) return "pieces fall though nothing waits";
    if (gate.isBlocked && !isOver) return "input is closed at rest";
    return {};
}

}  // namespace

bool isAtRest(const Board& board) {
    return !board.gate.isWaiting();
}

std::string brokenInvariant(const Board& board) {
    for (const Cell* cell : board.grid.cells()) {
        const std::string_view fault = faultOfCell(*cell, isAtRest(board));
        if (fault.empty()) continue;
        // Gives, for example, "the gap at 3, 4 shares its cell with a cube".
        return fmt::format("the {} at {}, {} {}", cell->go() ? cell->go()->name() : "gap", cell->pos.x, cell->pos.y,
                           fault);
    }
    return std::string{faultOfGate(board)};
}

}  // namespace tilepop::bot
