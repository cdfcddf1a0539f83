#pragma once

#include "engine/display/group.hpp"

namespace tilepop {

/// A group that shows only what lies inside an upright window of `size`, centred on its origin.
class Container : public Group {
public:
    Vec2 size;

    explicit Container(Vec2 windowSize) : size{windowSize} { anchorChildren = true; }

    std::optional<Rect> extent() const override { return Rect::at(-size / 2, size); }
    void draw(DrawList& list, const Placement& placement) const override;
    void collectHits(Vec2 point, std::vector<Node*>& hits) override;
};

}  // namespace tilepop
