/*
 * Draws the background of a cell as four corner tiles, each chosen by which of three neighbours
 * exist. It looks the neighbours up in passing, so the cells around must have been added before.
 */
#include "core/gameplay/board/fieldTiles.hpp"

#include "core/gameplay/board.hpp"
#include "utils/ui.hpp"

namespace tilepop {
namespace {

// As a horizontal scale it flips a frame left to right, so one picture serves both sides.
constexpr float mirrored = -1;

struct Tile {
    std::string_view frame;
    float ax;
    float ay;
    float xScale = 1;
};

// The order in `around` fixes the order in `tiles`: whoever changes one must rearrange the other.
struct Corner {
    /// The neighbours that count 1, 2 and 4 towards the index of the tile.
    std::array<GridPos, 3> around;
    std::array<Tile, 8> tiles;
};

constexpr GridPos left{-1, 0};
constexpr GridPos right{1, 0};
constexpr GridPos top{0, 1};
constexpr GridPos bottom{0, -1};

// clang-format off
constexpr Corner corners[] = {
    {{top, top + left, left},
     {{{"111", 1, 1}, {"113", 1, 1}, {"223", 0, 1, mirrored}, {"000", 1, 1},
       {"112", 1, 1}, {"000", 1, 1}, {"223", 0, 1, mirrored}, {"000", 1, 1}}}},
    {{top, right, top + right},
     {{{"111", 1, 1, mirrored}, {"113", 1, 1, mirrored}, {"112", 1, 1, mirrored}, {"000", 0, 1},
       {"223", 0, 1}, {"000", 0, 1}, {"223", 0, 1}, {"000", 0, 1}}}},
    {{bottom, bottom + right, right},
     {{{"221", 0, 0}, {"113", 1, 0, mirrored}, {"114", 1, 0, mirrored}, {"000", 0, 0},
       {"222", 0, 0}, {"000", 0, 0}, {"114", 1, 0, mirrored}, {"000", 0, 0}}}},
    {{left, bottom + left, bottom},
     {{{"221", 0, 0, mirrored}, {"222", 1, 0}, {"114", 1, 0}, {"114", 1, 0},
       {"113", 1, 0}, {"000", 1, 0}, {"000", 1, 0}, {"000", 1, 0}}}},
};
// clang-format on

const Tile& tileFor(const Cell& cell, const Corner& corner) {
    // In the first corner, neighbours above and to the left count 1 + 4 = 5 and pick the sixth
    // tile, "000"; with no neighbour the index stays 0 and picks "111".
    std::size_t index = 0;
    for (std::size_t bit = 0; bit < corner.around.size(); ++bit) {
        if (cell.neighbour(corner.around[bit])) index |= 1u << bit;
    }
    return corner.tiles[index];
}

}  // namespace

void drawFieldTiles(Cell& cell) {
    for (const Corner& corner : corners) {
        const Tile& tile = tileFor(cell, corner);
        cell.board.ui.cubeSheet.placeImage(
            cell.bgGroup,
            {.name = "field/" + std::string{tile.frame}, .ax = tile.ax, .ay = tile.ay, .xScale = tile.xScale});
    }
}

}  // namespace tilepop
