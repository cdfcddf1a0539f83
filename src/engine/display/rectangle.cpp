/*
 * Draws the fill as one quad, then the outline as one quad for each side, lying half outside the
 * edge and half inside.
 */
#include "engine/display/rectangle.hpp"

#include "engine/render/drawList.hpp"

namespace tilepop {

void Rectangle::draw(DrawList& list, const Placement& placement) const {
    const auto cornersGrownBy = [&](float margin) {
        // A width of 10 with a stroke of 4 gives 14 outside and 6 inside. The clamp keeps a stroke
        // wider than the rectangle from turning the inner edge inside out.
        const Vec2 grown{std::max(size.x + 2 * margin, 0.f), std::max(size.y + 2 * margin, 0.f)};
        return cornersOf(Rect::at(-grown / 2, grown), placement.transform);
    };
    list.addQuad(nullptr, blend, cornersGrownBy(0), Rect{}, fill, placement.alpha);
    if (strokeWidth <= 0) return;

    // The sides are mitred, so that a translucent outline is no darker at its corners.
    const Corners outer = cornersGrownBy(strokeWidth / 2);
    const Corners inner = cornersGrownBy(-strokeWidth / 2);
    for (std::size_t from = 0; from < outer.size(); ++from) {
        const std::size_t to = (from + 1) % outer.size();
        list.addQuad(nullptr, blend, {outer[from], outer[to], inner[to], inner[from]}, Rect{}, stroke, placement.alpha);
    }
}

}  // namespace tilepop
