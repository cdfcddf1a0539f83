#pragma once

#include "assets/levels/grid.hpp"

#include <map>
#include <stdexcept>

namespace tilepop::assets {

/// Something wrong in a level file.
struct LevelFault : std::runtime_error {
    LevelFault(int line, const std::string& reason) : std::runtime_error{reason}, line{line} {}

    int line;
};

/// Runs `work`, and blames a line for what it throws.
template <class Work>
auto onLine(int line, const Work& work) {
    try {
        return work();
    } catch (const std::logic_error& error) {
        throw LevelFault{line, error.what()};
    }
}

/// A level as it is written; docs/levels.md describes the form. Lines count from 1.
struct LevelText {
    struct Goal {
        Thing thing;
        /// Absent for "all": as many as the board holds.
        std::optional<int> amount;
    };

    struct Tutorial {
        /// Names its texts.
        std::string topic;
        /// A cube of the group that the player has to tap; without it the tutorial lights up `kind`.
        std::optional<Grid::Spot> tap;
        std::string kind;
        int line = 0;
    };

    int lineOf(Grid::Spot spot) const { return rowLines.at(rowLines.size() - spot.y); }
    bool uses(char color) const { return colors.find(color) != std::string::npos; }

    std::string name;
    int moves = 0;
    /// The digits of the colours that random cubes take.
    std::string colors;
    std::vector<Goal> goals;
    std::optional<Tutorial> tutorial;
    Grid grid;

    int line = 0;
    int goalsLine = 0;
    /// From the top row down.
    std::vector<int> rowLines;
};

/// The words that the signs of a grid stand for.
using Key = std::map<std::string, std::string>;

/// Reads a file of "key" lines. Throws `LevelFault`.
Key readKey(std::string_view text);

/// Reads the levels of an episode, each of which may add signs of its own to `key`. Throws `LevelFault`.
std::vector<LevelText> readEpisode(std::string_view text, const Key& key);

}  // namespace tilepop::assets
