/*
 * Paints one textured quad of a skeleton through cairo. The quad's piece of the atlas page is
 * copied and tinted, then mapped onto the quad's corners and blended with the quad's opacity.
 * Quads that are almost flat are skipped before the context is touched.
 */
#include "assets/preview/quadPainter.hpp"

#include <cmath>

namespace tilepop::assets {
namespace {

/// Cairo gives up for good on a matrix that it cannot invert.
constexpr float leastArea = 0.01f;

cairo_operator_t operatorOf(Blend blend) {
    switch (blend) {
        case Blend::add: return CAIRO_OPERATOR_ADD;
        case Blend::multiply: return CAIRO_OPERATOR_MULTIPLY;
        case Blend::screen: return CAIRO_OPERATOR_SCREEN;
        case Blend::normal: break;
    }
    return CAIRO_OPERATOR_OVER;
}

std::uint32_t tinted(std::uint32_t pixel, Color tint) {
    // The factors must lie within 0 and 1, as a larger one could spill into the next channel. A
    // red of 255 at 0.5 becomes 127. Alpha keeps its value here, because the tint's own alpha is
    // applied when painting.
    const auto channel = [pixel](int shift, float factor) {
        return static_cast<std::uint32_t>(((pixel >> shift) & 0xff) * factor) << shift;
    };
    return channel(24, 1) | channel(16, tint.r) | channel(8, tint.g) | channel(0, tint.b);
}

Image tintedPart(const Skeleton::Quad& quad, const Image& page) {
    // Texture coordinates are shares of the page: 0.25 to 0.5 of 512 pixels is columns 128 to 256.
    // Rounding to the nearest pixel absorbs small float errors that a plain cast would turn into a
    // lost column.
    const auto column = [&](float share) { return static_cast<int>(std::lround(share * page.width())); };
    const auto row = [&](float share) { return static_cast<int>(std::lround(share * page.height())); };
    const int left = column(quad.uv.left);
    const int top = row(quad.uv.top);
    Image part{column(quad.uv.right) - left, row(quad.uv.bottom) - top};
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) part.at(x, y) = tinted(page.at(left + x, top + y), quad.color);
    }
    return part;
}

}  // namespace

void paintQuad(cairo_t* context, const Skeleton::Quad& quad, const Image& page) {
    // Three corners define the mapping and the one at index 2 is not read, so the quad is taken to
    // be a parallelogram.
    const Vec2 origin = quad.corners[0];
    const Vec2 across = quad.corners[1] - origin;
    const Vec2 down = quad.corners[3] - origin;
    // The cross product is negative for a mirrored quad, hence the absolute value.
    if (std::abs(across.x * down.y - across.y * down.x) < leastArea) return;

    Image part = tintedPart(quad, page);
    // Sends the unit square to the quad: 1, 0 lands on corner 1 and 0, 1 on corner 3. The scale
    // below first shrinks the part's pixels to that unit square.
    const cairo_matrix_t matrix{across.x, across.y, down.x, down.y, origin.x, origin.y};
    cairo_save(context);
    cairo_transform(context, &matrix);
    cairo_scale(context, 1.0 / part.width(), 1.0 / part.height());
    cairo_set_operator(context, operatorOf(quad.blend));
    cairo_set_source_surface(context, part.surface().get(), 0, 0);
    // Beyond the part the source is transparent, which leaves the ground unchanged under all four
    // operators.
    cairo_paint_with_alpha(context, quad.color.a);
    cairo_restore(context);
}

}  // namespace tilepop::assets
