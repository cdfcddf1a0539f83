#pragma once

#include "core/gameplay/terms.hpp"

#include <array>

namespace tilepop {

class Board;
class Collapsible;

/// What the board does by itself between two moves: pieces fall, new ones drop in, groups are counted, a board without
/// a move is shuffled, and the level ends when it is decided.
class TurnCycle {
public:
    explicit TurnCycle(Board& board) : board_{board} {}

    /// Queues a piece that has no cell to drop into a column, as soon as there is room at its top.
    void appendAwaingFalling(int column, Collapsible& piece) { awaitingFalling_[column - 1].push_back(&piece); }

    /// The recount: gives every cube and bonus the size of its group.
    void checkBoardPowerups();
    /// As of the last recount.
    bool noAvailableMoves() const { return noAvailableMoves_; }

    /// Starts all falls and refills. Every collapse ends in a rest check.
    void collapseBoard();
    /// The rest check.
    void onBoardCollapseEnd();
    /// Runs it again if it stopped short because something was waiting.
    void resumeRestCheck();

private:
    void startFalls() const;
    void dropIn();
    void dropQueued(int column, float baseDelay);
    int emptyCellsOnTop(int column) const;
    int lowestRefillRow(int column) const;
    void shuffleOrGiveUp();

    Board& board_;
    std::array<std::vector<Collapsible*>, gridSize> awaitingFalling_;
    bool noAvailableMoves_ = false;
    bool restCheckOwed_ = false;
    int fruitlessShuffles_ = 0;
};

}  // namespace tilepop
