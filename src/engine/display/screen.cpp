/*
 * Settles at construction which area is visible, then converts between pixels and content units by
 * matching the centre of that area to the centre of the window.
 */
#include "engine/display/screen.hpp"

namespace tilepop {
namespace {

float scaleToFit(Vec2 area, Vec2 pixels) {
    // The floor of one pixel keeps the scale above 0 for an empty window, as pixelsToContent
    // divides by it.
    return std::min(std::max(pixels.x, 1.f) / area.x, std::max(pixels.y, 1.f) / area.y);
}

}  // namespace

Screen::Screen(const ScreenOptions& options, Vec2 pixelSize) : content_{options.content}, pixels_{pixelSize} {
    const float fit = scaleToFit(content_, pixels_);
    // With content of 750 by 1334 on 1500 by 3200 pixels, fit is 2 and the size 750 by 1600, so
    // the visible area starts at y = -133.
    const Vec2 size{std::clamp(pixels_.x / fit, content_.x, options.largestVisible.x),
                    std::clamp(pixels_.y / fit, content_.y, options.largestVisible.y)};
    visible_ = Rect::at((content_ - size) / 2, size);
    highResolution_ = fit >= options.highResolutionFrom;
}

float Screen::scale() const {
    return scaleToFit(visible_.size(), pixels_);
}

Transform Screen::contentToPixels() const {
    return Transform::place(pixels_ / 2 - visible_.centre() * scale(), 0, {scale(), scale()});
}

Vec2 Screen::pixelsToContent(Vec2 pixel) const {
    return (pixel - pixels_ / 2) / scale() + visible_.centre();
}

}  // namespace tilepop
