#include "scenes/tour/maskedGroup.hpp"

#include "engine/render/drawList.hpp"
#include "engine/render/texture.hpp"

#include <cmath>

namespace tilepop::tour {
namespace {

/// Enough for a fade to look smooth, and few enough to keep the bands few.
constexpr float opacitySteps = 16;

float opacityOfRow(const Bitmap& mask, int row) {
    const int middle = mask.width / 2;
    const float brightness = static_cast<float>(*mask.pixel(middle, row)) / 255;
    return std::round(brightness * opacitySteps) / opacitySteps;
}

}  // namespace

MaskedGroup::MaskedGroup(const Picture& mask, Vec2 size) {
    const Rect whole = Rect::at(-size / 2, size);
    const auto bitmap = mask ? mask.texture->pixels() : nullptr;
    bands_.push_back({whole, bitmap ? opacityOfRow(*bitmap, 0) : 1});
    if (!bitmap) return;

    for (int row = 1; row < bitmap->height; ++row) {
        const float opacity = opacityOfRow(*bitmap, row);
        if (opacity == bands_.back().opacity) continue;
        const float edge = whole.top + size.y * static_cast<float>(row) / bitmap->size().y;
        bands_.back().box.bottom = edge;
        bands_.push_back({{whole.left, edge, whole.right, whole.bottom}, opacity});
    }
}

void MaskedGroup::draw(DrawList& list, const Placement& placement) const {
    for (const Band& band : bands_) {
        // Neighbours meet on whole pixels, so that no row is drawn twice.
        const Rect box = placement.transform.apply(band.box);
        list.pushClip({box.left, std::round(box.top), box.right, std::round(box.bottom)});
        Group::draw(list, {placement.transform, placement.alpha * band.opacity});
        list.pop();
    }
}

}  // namespace tilepop::tour
