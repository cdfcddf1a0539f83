/*
 * Holds a picture as one block of 32-bit pixels, row after row without gaps. Cairo draws straight
 * into that block through surface and context, while the other methods read or write it directly.
 * Sizes are checked once, on construction, and at does not check its coordinates.
 */
#include "assets/image/image.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace tilepop::assets {
namespace {

constexpr int largestSide = 16384;

}  // namespace

Image::Image(int width, int height) : width_{width}, height_{height} {
    if (std::min(width, height) < 1 || std::max(width, height) > largestSide) {
        throw std::runtime_error{fmt::format("an image cannot be {} by {} pixels", width, height)};
    }
    pixels_.resize(static_cast<std::size_t>(width) * height);
}

CairoSurface Image::surface() {
    auto* bytes = reinterpret_cast<unsigned char*>(pixels_.data());
    // Cairo wants the length of a row in bytes; four a pixel is also the stride it asks for in
    // this format.
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4),
            cairo_surface_destroy};
}

CairoContext Image::context() {
    // The context keeps its own reference to the surface, so the temporary handle may go.
    return {cairo_create(surface().get()), cairo_destroy};
}

PixelRect Image::inkBounds() const {
    // The edges start inside out, and right and bottom are exclusive: a lone pixel at (3, 5) gives
    // 3, 5, 1, 1. Any ink makes right at least 1, so 0 means none.
    int left = width_;
    int top = height_;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

void Image::paste(const Image& source, int x, int y, int extrusion) {
    // With 2 pixels of extrusion, columns -2 and -1 of a source 10 wide repeat column 0, and 10
    // and 11 repeat column 9. The source must not be empty, and this image needs room for the
    // border.
    for (int row = -extrusion; row < source.height_ + extrusion; ++row) {
        const int sourceRow = std::clamp(row, 0, source.height_ - 1);
        for (int column = -extrusion; column < source.width_ + extrusion; ++column) {
            at(x + column, y + row) = source.at(std::clamp(column, 0, source.width_ - 1), sourceRow);
        }
    }
}

std::vector<std::uint8_t> Image::straightRgba() const {
    std::vector<std::uint8_t> bytes(pixels_.size() * 4);
    std::uint8_t* next = bytes.data();
    for (const std::uint32_t pixel : pixels_) {
        const unsigned alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            // Rounds to the nearest: 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128. The cap
            // catches a channel above its alpha.
            const unsigned channel = (pixel >> shift) & 0xff;
            *next++ = alpha == 0 ? 0 : std::min(255u, (channel * 255 + alpha / 2) / alpha);
        }
        *next++ = alpha;
    }
    return bytes;
}

}  // namespace tilepop::assets
