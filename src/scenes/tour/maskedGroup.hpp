#pragma once

#include "engine/display/group.hpp"
#include "engine/render/picture.hpp"

namespace tilepop::tour {

/// Shows its children through a mask, stretched to `size` around its origin: white shows, black hides. The mask is a
/// file of its own and changes only from top to bottom, so the children are simply drawn band by band.
class MaskedGroup final : public Group {
public:
    MaskedGroup(const Picture& mask, Vec2 size);

    void draw(DrawList& list, const Placement& placement) const override;

private:
    struct Band {
        Rect box;
        float opacity;
    };

    std::vector<Band> bands_;
};

}  // namespace tilepop::tour
