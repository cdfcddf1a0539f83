#pragma once

#include "bot/table.hpp"

#include <gmock/gmock.h>

namespace tilepop {

/// The rows of a board from the top down, in the words of the level files ("assets/levels/grid.hpp") and these:
///
///     H V B F.3       a horizontal or a vertical line, a bomb, a fan with its colour
using Rows = std::vector<std::string>;

struct Rules {
    /// By kind and colour: {"basic.3", 10}. The default is never met.
    std::map<std::string, int> goals{{"flower", 99}};
    int moves = 20;
    /// Of the random cubes, refills among them.
    std::vector<int> colors{1, 2, 3, 4, 5, 6};
    std::uint64_t seed = 1;
};

/// A small board, built from a text grid and played by real touches.
class BoardTest : public testing::Test, public bot::Table {
public:
    /// Builds the board and leaves it closed.
    Board& lay(const Rows& rows, const Rules& rules = {});
    /// The same, started and at rest. Like any board it collapses as it starts, and is shuffled if it has no move.
    Board& play(const Rows& rows, const Rules& rules = {});

    Cell& cell(GridPos pos) const;
    /// A touch on a cell. No time passes, so what it does at once can be looked at.
    void tapCell(GridPos pos);
    /// A direct hit as a booster makes it: a turn of its own, followed by a collapse.
    void strike(GridPos pos, Source source = Source::none);
    /// Runs until the board is at rest, and checks that it is sound.
    void settle();
    void move(GridPos pos) {
        tapCell(pos);
        settle();
    }

    /// What a cell holds, in the words of `Rows` but without parameters: "r", "apple|ice", "_".
    std::string at(GridPos pos) const;
    Rows rows() const;
    /// What a goal, named as in `Rules`, has left to collect.
    int left(const std::string& goal) const;

protected:
    /// Nothing that was asked for may be missing.
    void TearDown() override;

private:
    LevelLayout layoutOf(const Rows& rows, const Rules& rules) const;
};

}  // namespace tilepop
