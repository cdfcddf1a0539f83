/*
 * Turns the bytes of an image file into rows of four-byte pixels with stb_image. `decodeImage`
 * asks `measureImage` first, so a picture with a side beyond the limit is turned down from its
 * header, before memory for its pixels is taken. Premultiplying is a separate step left to the
 * caller, and a second run would darken half-transparent colours again.
 */
#include "engine/render/bitmap.hpp"

#include <stb/stb_image.h>

#include <memory>

namespace tilepop {
namespace {

const stbi_uc* bytesOf(std::string_view file) {
    return reinterpret_cast<const stbi_uc*>(file.data());
}

}  // namespace

void Bitmap::premultiply() {
    if (opaque) return;
    std::uint8_t* const end = bytes.data() + bytes.size();
    for (std::uint8_t* rgba = bytes.data(); rgba != end; rgba += channels) {
        const int alpha = rgba[3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest value: a colour of 100 at alpha 130 gives 13127 / 255 =
        // 51, where 13000 / 255 would be cut to 50.
        for (int i = 0; i < 3; ++i) rgba[i] = static_cast<std::uint8_t>((rgba[i] * alpha + 127) / 255);
    }
}

std::optional<Vec2> measureImage(std::string_view file) {
    int width = 0;
    int height = 0;
    if (!stbi_info_from_memory(bytesOf(file), static_cast<int>(file.size()), &width, &height, nullptr)) {
        return std::nullopt;
    }
    if (std::min(width, height) < 1 || std::max(width, height) > Bitmap::longestSide) return std::nullopt;
    return Vec2{width, height};
}

std::optional<Bitmap> decodeImage(std::string_view file) {
    if (!measureImage(file)) return std::nullopt;
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels{
        stbi_load_from_memory(bytesOf(file), static_cast<int>(file.size()), &width, &height, nullptr, Bitmap::channels),
        stbi_image_free};
    if (!pixels) return std::nullopt;

    Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    // A PNG may make one colour transparent and still count as having no alpha, so only a JPEG is sure to be opaque.
    bitmap.opaque = file.starts_with("\xFF\xD8\xFF");
    // The pixels are copied, as stb's own buffer is released by `stbi_image_free` on return.
    bitmap.bytes.assign(pixels.get(), pixels.get() + std::ptrdiff_t{width} * height * Bitmap::channels);
    return bitmap;
}

}  // namespace tilepop
