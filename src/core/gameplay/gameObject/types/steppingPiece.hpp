#pragma once

#include "core/gameplay/board.hpp"
#include "core/gameplay/gameObject/types/implements/collapsible.hpp"

namespace tilepop {

/// A falling piece that strikes move along step by step: every direct hit is a step, and so is the first pop next door
/// of each turn, however many cubes of the group touch it.
class SteppingPiece : public Collapsible {
public:
    void onNearRemove(const Pop& /*pop*/) final {
        if (nearRemoveIgnore_.take(gate())) step();
    }

protected:
    using Collapsible::Collapsible;

    /// The last step destroys it.
    virtual void step() = 0;

private:
    bool onRemove(const Hit& /*hit*/) final {
        step();
        return false;
    }

    OncePerTurn nearRemoveIgnore_;
};

}  // namespace tilepop
