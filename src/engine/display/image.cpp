/*
 * Draws a picture as one quad; each corner's offset is added before the placement, so the
 * distortion turns and scales with the image.
 */
#include "engine/display/image.hpp"

#include "engine/render/drawList.hpp"

namespace tilepop {

void Image::draw(DrawList& list, const Placement& placement) const {
    if (!picture) return;

    Corners points = cornersOf(Rect::at(-size / 2, size));
    for (std::size_t i = 0; i < points.size(); ++i) points[i] = placement.transform.apply(points[i] + corners[i]);
    list.addQuad(picture.texture, blend, points, picture.uv, fill, placement.alpha);
}

}  // namespace tilepop
