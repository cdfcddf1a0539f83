#pragma once

#include "engine/display/shape.hpp"
#include "engine/render/picture.hpp"

#include <array>

namespace tilepop {

/// A picture stretched to `size` and tinted by `fill`. An empty picture shows nothing but still takes touches.
class Image : public Shape {
public:
    Picture picture;
    Vec2 size;
    /// How far each corner is moved: top left, bottom left, bottom right, top right.
    std::array<Vec2, 4> corners{};

    explicit Image(Picture shown) : picture{std::move(shown)}, size{picture.size} {}
    Image(Picture shown, Vec2 shownSize) : picture{std::move(shown)}, size{shownSize} {}

    std::optional<Rect> extent() const override { return Rect::at(-size / 2, size); }
    void draw(DrawList& list, const Placement& placement) const override;

protected:
    Vec2 pivot() const override { return size * (anchor - Vec2{0.5f, 0.5f}); }
};

}  // namespace tilepop
