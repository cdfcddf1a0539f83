/*
 * Runs the loop from collapse to rest check. A collapse starts the falls, fills the columns from
 * above and recounts the groups; once nothing falls, the rest check ends the level, shuffles or
 * leaves the board to the player. A shuffle leads back into a collapse through the gate's
 * `blockingSem`. If other work is still waiting, the final test is owed and `resumeRestCheck`
 * makes up for it.
 */
#include "core/gameplay/board/turnCycle.hpp"

#include "core/gameplay/board.hpp"
#include "core/gameplay/board/shuffle.hpp"
#include "core/gameplay/gameObject/basic.hpp"
#include "core/gameplay/tasks.hpp"

namespace tilepop {
namespace {

constexpr int maxFruitlessShuffles = 10;

}  // namespace

void TurnCycle::checkBoardPowerups() {
    noAvailableMoves_ = true;
    CellMarks counted;
    for (const Cell* cell : board_.grid.cells()) {
        if (counted.test(cell->index()) || cell->isBlocked()) continue;
        const auto* piece = cell->goAs<StateChanging>();
        if (!piece) continue;

        // The call marks the members in `counted`, so each group is walked once and all its
        // members get the same size.
        const std::vector<StateChanging*> chain = piece->getSiblingsChain(counted);
        for (StateChanging* member : chain) member->setSiblingsChainSize(static_cast<int>(chain.size()));
        // A bonus is a move even by itself; a cube needs a neighbour in its chain.
        if (chain.size() > 1 || piece->is_a("bonus")) noAvailableMoves_ = false;
    }
}

void TurnCycle::collapseBoard() {
    // This collapse leads to a rest check of its own, which replaces the owed one.
    restCheckOwed_ = false;
    startFalls();
    dropIn();
    if (board_.tasks.checkGameOver()) board_.gate.isBlocked = true;
    if (board_.falling.numCollapsing() == 0) onBoardCollapseEnd();
    checkBoardPowerups();
}

void TurnCycle::startFalls() const {
    // Each piece sets off a little after the one below it.
    std::array<float, gridSize> delays{};
    // The bottom row has nowhere to fall. Going upwards lets the delay of a column grow by one
    // with each falling piece.
    for (int row = 2; row <= gridSize; ++row) {
        for (int column = 1; column <= gridSize; ++column) {
            const Cell* cell = board_.grid.at({column, row});
            auto* piece = cell && !cell->isBlocked() ? cell->goAs<Collapsible>() : nullptr;
            if (piece) piece->collapse(delays[column - 1]++);
        }
    }
}

// All new pieces start equally far above their cells, and above those that are still coming down.
void TurnCycle::dropIn() {
    int deepestGap = 0;
    for (int column = 1; column <= gridSize; ++column) deepestGap = std::max(deepestGap, emptyCellsOnTop(column));
    // The top row thus gets twice the deepest gap plus the last falling value. If `gridSize` were
    // 9, with a gap of 3 and nothing falling, the base is -3 and rows 7 to 9 get 4, 5 and 6.
    const float baseDelay = static_cast<float>(2 * deepestGap - gridSize) + board_.falling.getLastFallingDn();

    std::array<int, gridSize> lowestRows{};
    for (int column = 1; column <= gridSize; ++column) {
        dropQueued(column, baseDelay);
        lowestRows[column - 1] = lowestRefillRow(column);
    }
    for (Cell* cell : board_.grid.cells()) {
        if (!cell->isEmpty() || cell->pos.y < lowestRows[cell->pos.x - 1]) continue;
        auto& cube = board_.make<Basic>();
        cube.setParams({});
        cube.collapseToNode(*cell, baseDelay + static_cast<float>(cell->pos.y));
    }
}

void TurnCycle::dropQueued(int column, float baseDelay) {
    // The queue is emptied first because pieces that still find no room are appended to it again
    // inside the loop.
    for (Collapsible* piece : std::exchange(awaitingFalling_[column - 1], {})) {
        if (Cell* target = piece->checkCollapseGlobal(column)) {
            piece->collapseToNode(*target, baseDelay + static_cast<float>(target->pos.y));
        } else {
            appendAwaingFalling(column, *piece);
        }
    }
}

int TurnCycle::emptyCellsOnTop(int column) const {
    int count = 0;
    for (int row = gridSize; row >= 1; --row) {
        const Cell* cell = board_.grid.at({column, row});
        if (!cell) continue;
        if (!cell->isEmpty() || cell->isBlocked()) break;
        ++count;
    }
    return count;
}

int TurnCycle::lowestRefillRow(int column) const {
    for (int row = gridSize; row >= 1; --row) {
        const Cell* cell = board_.grid.at({column, row});
        if (!cell) continue;
        if (!cell->isEmpty()) return row + 1;
        // An empty blocked cell is itself refilled, but nothing below it is. Under an occupied
        // cell the refill starts one row higher, so a full column yields `gridSize + 1` and gets
        // nothing.
        if (cell->isBlocked()) return row;
    }
    return 1;
}

void TurnCycle::onBoardCollapseEnd() {
    if (board_.ending.isGameOver()) return board_.ending.onGameOverBoardCollapse();

    checkBoardPowerups();
    // An earlier move has landed in the middle of a later one, whose own collapse will bring us back here.
    if (board_.gate.blockingSem.svalue() > 0) return;
    if (noAvailableMoves_) return shuffleOrGiveUp();

    fruitlessShuffles_ = 0;
    // The board has a move, but running work could still change the outcome, so the test waits for
    // it.
    restCheckOwed_ = board_.gate.isWaiting();
    if (!restCheckOwed_) board_.ending.test();
}

void TurnCycle::resumeRestCheck() {
    if (std::exchange(restCheckOwed_, false)) onBoardCollapseEnd();
}

void TurnCycle::shuffleOrGiveUp() {
    // Ten shuffles in a row may fail; the eleventh attempt ends the level instead. When nothing
    // slides, the next check runs inside `shuffle`, so this count also bounds the recursion.
    if (++fruitlessShuffles_ <= maxFruitlessShuffles) {
        shuffle(board_);
    } else {
        board_.ending.runGameEnd(board_.tasks.areTasksFulfilled());
    }
}

}  // namespace tilepop
