#pragma once

#include "core/gameplay/gameObject/bonus/line.hpp"

#include <array>
#include <bitset>

namespace tilepop::bot {

/// A board as the bot pictures it: plain values that it can copy and try a move on, with what it would give for a hit
/// on each thing. One goal piece is worth about ten.
struct Sketch {
    /// By colour, from 1.
    using Colors = std::bitset<colorCount + 1>;

    struct Piece {
        enum class Sort { cube, bonus, luggage, other };

        Sort sort = Sort::other;
        /// Of a cube or a fan.
        int color = 0;
        BonusType bonus{};
        Direction direction{};
        bool falls = false;

        float worth = 0;
        /// What the hit after that is worth; nothing when the first is the last.
        std::optional<float> nextWorth;
        /// The cubes whose popping next door is a hit.
        Colors answers;
        /// Each of those cubes is a hit of its own.
        bool countsEveryCube = false;
    };

    struct Square {
        bool exists = false;
        /// Nothing where the cell is empty, or where a cube of unknown colour will have fallen.
        std::optional<Piece> piece;
        /// The outermost add-on's.
        float addOnWorth = 0;
        bool isBlocked = false;
        bool isIced = false;

        bool holds(Piece::Sort sort) const { return !isBlocked && piece && piece->sort == sort; }
    };

    static Sketch of(const Board& board);

    /// Anything outside the grid is a hole.
    Square& at(GridPos pos) { return squares[pos.x][pos.y]; }
    const Square& at(GridPos pos) const { return squares[pos.x][pos.y]; }

    /// With a rim of holes, so that every cell has four neighbours.
    std::array<std::array<Square, gridSize + 2>, gridSize + 2> squares;
    int movesLeft = 0;
};

}  // namespace tilepop::bot
