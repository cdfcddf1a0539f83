#pragma once

#include "core/gameplay/cell.hpp"

namespace tilepop {

/// The cells of a board, by place.
class Grid {
public:
    explicit Grid(Vec2 centre) : centre_{centre} {}

    static constexpr bool contains(GridPos pos) {
        return pos.x >= 1 && pos.x <= gridSize && pos.y >= 1 && pos.y <= gridSize;
    }

    /// A later cell is drawn over the earlier ones.
    void addCell(Board& board, GridPos pos);

    /// Null at a hole or off the board.
    Cell* at(GridPos pos) const { return contains(pos) ? nodeGrid_[pos.x - 1][pos.y - 1].get() : nullptr; }
    /// Column by column from the left, each from the bottom.
    const std::vector<Cell*>& cells() const { return cells_; }
    /// Those that pass a test, in the same order.
    std::vector<Cell*> cellsWhere(const std::function<bool(const Cell&)>& test) const;

    /// The centre of a place in the board's coordinates.
    Vec2 getNodePosition(float column, float row) const;
    Vec2 getNodePosition(GridPos pos) const;

    /// The corners of the box around all cells.
    GridPos lowest() const { return lowest_; }
    GridPos highest() const { return highest_; }
    /// The number of rows outside that box.
    int topBorderDY() const { return gridSize - (highest_.y - lowest_.y) - 1; }

private:
    Vec2 centre_;
    std::array<std::array<std::unique_ptr<Cell>, gridSize>, gridSize> nodeGrid_;
    std::vector<Cell*> cells_;
    GridPos lowest_{gridSize, gridSize};
    GridPos highest_{1, 1};
};

}  // namespace tilepop
