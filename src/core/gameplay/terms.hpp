#pragma once

#include "engine/geometry.hpp"
#include "engine/lifetime.hpp"

#include <vector>

/// The small words that the board, its cells and everything on them have in common.
namespace tilepop {

class Cell;
class Node;

inline constexpr int gridSize = 9;
/// The distance between the centres of neighbouring cells.
inline constexpr float cellPitch = 78;
/// Cubes are 1 purple, 2 blue, 3 red, 4 green, 5 yellow and 6 beige.
inline constexpr int colorCount = 6;

/// A column from 1 at the left and a row from 1 at the bottom; or a step between two such places.
struct GridPos {
    int x = 0;
    int y = 0;

    friend constexpr GridPos operator+(GridPos a, GridPos b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr GridPos operator-(GridPos a, GridPos b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(GridPos, GridPos) = default;

    /// The number of single steps along rows and columns that this step makes.
    constexpr int steps() const { return (x < 0 ? -x : x) + (y < 0 ? -y : y); }
};

/// The numbers that a layout gives to a piece or an add-on. What they mean is up to the kind.
struct Params {
    std::vector<int> numbers;

    /// The number at `position`, counted from 1.
    int get(std::size_t position, int missing = 0) const {
        return position <= numbers.size() ? numbers[position - 1] : missing;
    }
};

/// Who strikes: one bonus, or one use of a booster. `Board::newSource` makes them.
enum class Source { none };

/// A direct hit, from a tap, a bonus or a booster.
struct Hit {
    Source source;
    Cell& cell;  ///< The cell that was struck, which for a large piece is any of its own.
};

/// A cube of a tapped group popping next door.
struct Pop {
    int color;
    Cell& cell;  ///< The cube's.
};

/// How something that a goal has counted flies to it.
struct FlightOptions {
    Node* img = nullptr;  ///< Flies from where it is now, in place of a copy of the goal's icon.
    Vec2 offset;          ///< From the icon's centre to the end of the flight.
    Callback cb;          ///< On arrival.
};

}  // namespace tilepop
