#pragma once

#include "engine/display/shape.hpp"

namespace tilepop {

/// A plain rectangle of `fill`, with an outline along its edge.
class Rectangle : public Shape {
public:
    Vec2 size;
    Color stroke;
    float strokeWidth = 0;

    explicit Rectangle(Vec2 shownSize) : size{shownSize} {}

    std::optional<Rect> extent() const override { return Rect::at(-size / 2, size); }
    void draw(DrawList& list, const Placement& placement) const override;
};

}  // namespace tilepop
