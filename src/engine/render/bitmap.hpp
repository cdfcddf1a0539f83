#pragma once

#include "engine/geometry.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tilepop {

/// Pixels of four bytes (red, green, blue, alpha), row by row from the top.
struct Bitmap {
    static constexpr int channels = 4;
    /// A picture with a longer side is taken for damaged.
    static constexpr int longestSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
    /// Every alpha is 255, for the file was of a kind that has no transparency.
    bool opaque = false;

    Bitmap() = default;
    /// Transparent.
    Bitmap(int columns, int rows) : width{columns}, height{rows}, bytes(offset(0, rows)) {}

    Vec2 size() const { return {width, height}; }
    std::uint8_t* pixel(int x, int y) { return &bytes[offset(x, y)]; }
    const std::uint8_t* pixel(int x, int y) const { return &bytes[offset(x, y)]; }

    /// Multiplies the colours by their alpha; an opaque bitmap is left as it is.
    void premultiply();

private:
    std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * channels; }
};

/// The size that the header of a PNG, JPEG or GIF file gives.
std::optional<Vec2> measureImage(std::string_view file);
/// The pixels of such a file, not premultiplied.
std::optional<Bitmap> decodeImage(std::string_view file);

}  // namespace tilepop
