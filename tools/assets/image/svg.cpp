/*
 * Parses an SVG once with librsvg and draws any part of it at any scale. The public ways to render
 * differ in how they choose area and densities, and meet in the private one. The document's width
 * and height serve as the viewport for both measuring and drawing, so reach and render agree on
 * coordinates. Errors of the library become exceptions in throwIf.
 */
#include "assets/image/svg.hpp"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tilepop::assets {
namespace {

/// The renderer measures shapes without their filters; these add a share of the size and some units for them.
constexpr double filterShare = 0.3;
constexpr double filterMargin = 40;

// Takes over the error: its message is copied before it is freed. Null means success.
void throwIf(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error{message};
}

}  // namespace

Svg::Svg(const std::string& text, double width, double height)
    : handle_{nullptr, g_object_unref}, width_{width}, height_{height} {
    GError* error = nullptr;
    handle_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    throwIf(error);
}

Image Svg::render(PixelSize size) const {
    // The two scales are independent: 100 by 50 units drawn at 200 by 200 pixels get densities 2
    // and 4.
    return render({0, 0, size.width, size.height}, size.width / width_, size.height / height_);
}

Image Svg::render(PixelRect area, double density) const {
    return render(area, density, density);
}

PixelRect Svg::reach(double density) const {
    const RsvgRectangle viewport{0, 0, width_, height_};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(handle_.get(), nullptr, &viewport, &ink, nullptr, &error);
    throwIf(error);
    // Ink of 100 by 50 units gets a margin of 100 * 0.3 + 40 = 70 on each side, so 240 by 190,
    // which is 480 by 380 pixels at density 2.
    const double margin = std::max(ink.width, ink.height) * filterShare + filterMargin;
    const auto pixels = [density](double units) { return static_cast<int>(std::lround(units * density)); };
    return {pixels(ink.x - margin), pixels(ink.y - margin), pixels(ink.width + 2 * margin),
            pixels(ink.height + 2 * margin)};
}

Image Svg::render(PixelRect area, double xDensity, double yDensity) const {
    Image image{area.width, area.height};
    const CairoContext context = image.context();
    // The move comes before the scaling because the area's corner is in pixels, not in units.
    cairo_translate(context.get(), -area.x, -area.y);
    cairo_scale(context.get(), xDensity, yDensity);
    const RsvgRectangle viewport{0, 0, width_, height_};
    GError* error = nullptr;
    rsvg_handle_render_document(handle_.get(), context.get(), &viewport, &error);
    throwIf(error);
    return image;
}

}  // namespace tilepop::assets
