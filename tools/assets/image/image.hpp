#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace tilepop::assets {

struct PixelSize {
    int width = 0;
    int height = 0;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    PixelRect operator*(int factor) const { return {x * factor, y * factor, width * factor, height * factor}; }
};

/// Every picture is made at the size of its content units and at twice that.
struct Resolution {
    int factor;
    const char* suffix;
};
constexpr Resolution resolutions[]{{1, ""}, {2, "@2x"}};

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using CairoContext = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Pixels as cairo draws them: 0xAARRGGBB, premultiplied. A new image is transparent.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t& at(int x, int y) { return pixels_[y * width_ + x]; }
    std::uint32_t at(int x, int y) const { return pixels_[y * width_ + x]; }

    /// Both work on the image's own pixels and must not outlive it.
    CairoSurface surface();
    CairoContext context();

    /// The smallest rectangle that holds all that is not transparent; without size if there is nothing.
    PixelRect inkBounds() const;

    /// Copies `source` to (`x`, `y`) and repeats its edges `extrusion` pixels outwards, so that filtering near an
    /// edge finds neither a neighbour nor emptiness.
    void paste(const Image& source, int x, int y, int extrusion);

    /// Rows of red, green, blue and alpha bytes, no longer premultiplied.
    std::vector<std::uint8_t> straightRgba() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace tilepop::assets
