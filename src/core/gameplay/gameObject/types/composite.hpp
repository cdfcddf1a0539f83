#pragma once

#include "core/gameplay/terms.hpp"

namespace tilepop {

class GameObject;

/// The rectangle of cells that a piece covers, from its anchor to the right and upwards. Most are one cell.
class Composite {
public:
    explicit Composite(GridPos sizes) : sizes_{sizes} {}

    /// True when every cell that it would cover from `anchor` exists and is empty.
    bool fitsAt(const Cell& anchor) const;

    void cover(GameObject& piece, Cell& anchor);
    /// Empties those of its cells that still hold `piece`: one that it gave up earlier may hold another by now.
    void release(const GameObject& piece) const;

    /// Column by column from the left, each from the bottom.
    const std::vector<Cell*>& nodes() const { return nodes_; }
    Vec2 centre() const;

private:
    /// Null for a hole or a place off the board.
    std::vector<Cell*> cellsFrom(const Cell& anchor) const;

    GridPos sizes_;
    std::vector<Cell*> nodes_;
};

}  // namespace tilepop
