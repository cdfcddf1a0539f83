/*
 * Turns the JSON of one level into a `LevelLayout`. `read` takes the members with a fixed meaning
 * first, then treats each remaining array member as a placement, whose key tells the pieces and
 * whose rows tell the cells. Bad cells and an emptied palette do not stop the reading: they are
 * left out and noted in `faults`, the one list that the helpers share.
 */
#include "data/levelLayout.hpp"

#include "umbo/core.hpp"
#include "umbo/value.hpp"
#include "utils/upgrade.hpp"

#include <algorithm>

namespace tilepop {
namespace {

using Faults = std::vector<LevelLayout::Fault>;
using Part = LevelLayout::Part;
using Position = LevelLayout::Position;

bool isPlacementKey(std::string_view key) {
    return key != "mvs" && key != "tsk" && key != "e" && key != "c" && key != "scr";
}

/// A row list runs upward from row 1: a list names columns of its row, and a number passes over that many more rows.
std::vector<Position> readRows(std::string_view key, JsonView rows, Faults& faults) {
    const auto isInside = [](int place) { return place >= 1 && place <= LevelLayout::size; };
    std::vector<Position> positions;
    // For example, [[1, 2], 2, [5]] gives (1,1) and (2,1), then the number lifts y from 2 to 5, so
    // the last list gives (5,5). The clamp keeps a negative number from leading back to rows
    // already read.
    int y = 1;
    for (const JsonView row : rows.items()) {
        for (const JsonView column : row.items()) {
            // A column that is no integer becomes 0, which lies outside the grid and so ends up
            // among the faults.
            const int x = column.integer().value_or(0);
            if (isInside(x) && isInside(y)) {
                positions.push_back({x, y});
            } else {
                faults.push_back({std::string{key}, "names a cell outside the grid"});
            }
        }
        y += 1 + std::clamp(row.integer().value_or(0), 0, LevelLayout::size);
    }
    return positions;
}

Part readPart(std::string_view text) {
    const auto pieces = umbo::Array::split(text, ".");
    Part part{.id = pieces.front(), .text = pieces.size() > 1 ? pieces[1] : ""};
    part.params = paramsSplit(part.text);
    return part;
}

std::vector<LevelLayout::Goal> readGoals(JsonView tasks) {
    std::vector<LevelLayout::Goal> goals;
    for (const auto& [key, amount] : tasks.members()) {
        // A goal without a whole amount is skipped, and no fault is noted.
        if (!amount.integer()) continue;
        Part piece = readPart(key);
        piece.params = sepsplitNumbers(piece.text);  // Every digit of a goal is a number of its own.
        goals.push_back({std::string{key}, std::move(piece), *amount.integer()});
    }
    return goals;
}

LevelLayout::Placement readPlacement(std::string_view key, JsonView rows, Faults& faults) {
    LevelLayout::Placement placement{.key = std::string{key}, .cells = readRows(key, rows, faults)};
    const auto parts = sepsplit(key, '|');
    // "a" is a piece alone, "a|b" a piece with one addon, and "|b" only an addon. The search for
    // the bar comes first, so `front` is not called on an empty key.
    const bool hasPiece = key.find('|') == std::string_view::npos || (key.front() != '|' && parts.size() > 1);
    for (const std::string& part : parts) {
        if (hasPiece && !placement.piece) {
            placement.piece = readPart(part);
        } else {
            placement.addons.push_back(readPart(part));
        }
    }
    return placement;
}

std::vector<int> without(const std::vector<int>& colors, JsonView unused, Faults& faults) {
    std::vector<int> rest = colors;
    for (const JsonView color : unused.items()) {
        // With [2, 5] unused, the palette 1 to 6 becomes 1, 3, 4, 6. An unreadable entry counts as
        // 0, which removes nothing from that palette.
        std::erase(rest, umbo::wholeNumber(umbo::idText(color).value_or("")).value_or(0));
    }
    if (rest.empty()) faults.push_back({"c", "leaves no colour"});
    return rest.empty() ? colors : rest;
}

}  // namespace

LevelLayout LevelLayout::read(JsonView layout) {
    LevelLayout level{.mvs = layout["mvs"].integer().value_or(0), .goals = readGoals(layout["tsk"])};
    level.holes = readRows("e", layout["e"], level.faults);
    level.colors = without(level.colors, layout["c"], level.faults);
    for (const auto& [key, rows] : layout.members()) {
        if (!isPlacementKey(key) || !rows.isArray()) continue;
        level.placements.push_back(readPlacement(key, rows, level.faults));
    }
    return level;
}

bool LevelLayout::isHole(Position position) const {
    return umbo::Array::indexOf(holes, position) > 0;
}

}  // namespace tilepop
