/*
 * Owns the cells by column and row, keeps a second list of them sorted by index, and turns places
 * into coordinates.
 */
#include "core/gameplay/board/grid.hpp"

namespace tilepop {

// `pos` must be on the board and still free: replacing a cell would leave its old pointer in
// `cells_`.
void Grid::addCell(Board& board, GridPos pos) {
    std::unique_ptr<Cell>& cell = nodeGrid_[pos.x - 1][pos.y - 1];
    cell = std::make_unique<Cell>(board, pos);

    const auto comesLater = [&cell](const Cell* other) { return other->index() > cell->index(); };
    cells_.insert(std::find_if(cells_.begin(), cells_.end(), comesLater), cell.get());
    lowest_ = {std::min(lowest_.x, pos.x), std::min(lowest_.y, pos.y)};
    highest_ = {std::max(highest_.x, pos.x), std::max(highest_.y, pos.y)};
}

std::vector<Cell*> Grid::cellsWhere(const std::function<bool(const Cell&)>& test) const {
    std::vector<Cell*> found;
    for (Cell* cell : cells_) {
        if (test(*cell)) found.push_back(cell);
    }
    return found;
}

Vec2 Grid::getNodePosition(float column, float row) const {
    constexpr float middle = (gridSize + 1) / 2.f;
    // Rows count upwards while y grows downwards, hence the reversed subtraction. If `gridSize`
    // were 9, `middle` would be 5 and place (5, 5) would lie on `centre_`.
    return centre_ + Vec2{column - middle, middle - row} * cellPitch;
}

Vec2 Grid::getNodePosition(GridPos pos) const {
    return getNodePosition(static_cast<float>(pos.x), static_cast<float>(pos.y));
}

}  // namespace tilepop
