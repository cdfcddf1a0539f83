#pragma once

#include "engine/json.hpp"

namespace tilepop {

/// One level of the "layouts" document.
struct LevelLayout {
    static constexpr int size = 9;

    /// Column from the left and row from the bottom, both from 1 to 9.
    struct Position {
        int x = 0;
        int y = 0;

        bool operator==(const Position&) const = default;
    };

    /// A catalogue id with its parameters, as in "9.2<10>".
    struct Part {
        std::string id;
        std::string text;         ///< What stands behind the dot; it keys the pending counts of the goals.
        std::vector<int> params;  ///< The numbers of that text.
    };

    struct Goal {
        std::string key;
        Part piece;  ///< Its first parameter is the colour, where 7 is any.
        int amount = 0;
    };

    struct Placement {
        std::string key;
        std::optional<Part> piece;  ///< The id "0" leaves the cell empty at the start.
        std::vector<Part> addons;
        std::vector<Position> cells;
    };

    /// Something that was left out in reading.
    struct Fault {
        std::string key;
        std::string_view problem;
    };

    /// Positions outside the grid are dropped.
    static LevelLayout read(JsonView layout);

    bool isHole(Position position) const;

    int mvs = 0;
    std::vector<Goal> goals;  ///< In the order of their keys, as are the placements.
    std::vector<Position> holes;
    std::vector<int> colors{1, 2, 3, 4, 5, 6};  ///< The palette; a layout that would leave it empty keeps it whole.
    std::vector<Placement> placements;
    std::vector<Fault> faults;
};

}  // namespace tilepop
