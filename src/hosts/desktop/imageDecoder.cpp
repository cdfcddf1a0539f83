#include "hosts/desktop/imageDecoder.hpp"

#include <SDL_image.h>

#include <memory>

namespace tilepop {

std::optional<Bitmap> decodeForeignImage(std::string_view file) {
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

    // The header alone turns away other formats, and sizes that would eat all memory.
    if (!measureImage(file)) return std::nullopt;
    const Surface decoded{IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1),
                          SDL_FreeSurface};
    if (!decoded) return std::nullopt;
    const Surface rgba{SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
    if (!rgba || std::max(rgba->w, rgba->h) > Bitmap::longestSide) return std::nullopt;

    Bitmap bitmap{rgba->w, rgba->h};
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        std::copy_n(row, bitmap.width * Bitmap::channels, bitmap.pixel(0, y));
    }
    return bitmap;
}

}  // namespace tilepop
