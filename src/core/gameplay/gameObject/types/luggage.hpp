#pragma once

#include "core/gameplay/gameObject/types/implements/collapsible.hpp"
#include "core/gameplay/pieceArt.hpp"

namespace tilepop {

/// A piece that no strike harms. It has to be brought down: at the bottom of the board it is collected.
class Luggage : public Collapsible {
protected:
    using Collapsible::Collapsible;

    /// True when it could fall no further even on an empty board.
    bool isAtBottom() const {
        for (int rows = 1; rows < node().pos.y; ++rows) {
            if (node().neighbour({0, -rows}) && node().neighbour({traits().sizes.x - 1, -rows})) return false;
        }
        return true;
    }

    /// It has landed at the bottom and is bouncing.
    bool toBeRemoved() const { return toBeRemoved_; }
    /// Destroys it.
    virtual void collect() = 0;

private:
    bool onRemove(const Hit& /*hit*/) final { return false; }

    bool onCollapse() final {
        toBeRemoved_ = isAtBottom();
        if (toBeRemoved_) gate().incTempBlocking();
        return false;
    }

    void onCollapseAnimationEnd() final {
        if (!std::exchange(toBeRemoved_, false)) return;
        collect();
        gate().decTempBlocking();
    }

    bool toBeRemoved_ = false;
};

}  // namespace tilepop
