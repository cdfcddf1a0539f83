/*
 * Maps a piece's rectangle onto board cells. cellsFrom() lists the cells for both the fit test and
 * cover(), which stores them for release() and centre().
 */
#include "core/gameplay/gameObject/types/composite.hpp"

#include "core/gameplay/cell.hpp"

namespace tilepop {

bool Composite::fitsAt(const Cell& anchor) const {
    const std::vector<Cell*> cells = cellsFrom(anchor);
    return std::all_of(cells.begin(), cells.end(), [](const Cell* cell) { return cell && cell->isEmpty(); });
}

void Composite::cover(GameObject& piece, Cell& anchor) {
    // Call this only where every cell exists, as fitsAt() checks: the loop writes through each
    // pointer.
    nodes_ = cellsFrom(anchor);
    for (Cell* cell : nodes_) cell->go_ = piece;
}

void Composite::release(const GameObject& piece) const {
    for (Cell* cell : nodes_) cell->release(piece);
}

Vec2 Composite::centre() const {
    // First and last are opposite corners: for 2 by 2, offsets (0, 0) and (1, 1).
    return (nodes_.front()->position() + nodes_.back()->position()) / 2;
}

std::vector<Cell*> Composite::cellsFrom(const Cell& anchor) const {
    std::vector<Cell*> cells;
    for (int column = 0; column < sizes_.x; ++column) {
        for (int row = 0; row < sizes_.y; ++row) cells.push_back(anchor.neighbour({column, row}));
    }
    return cells;
}

}  // namespace tilepop
