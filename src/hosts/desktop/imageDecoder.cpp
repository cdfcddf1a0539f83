#include "hosts/desktop/imageDecoder.hpp"

#include <SDL_image.h>
#include <dlfcn.h>

#include <iostream>
#include <memory>

namespace tilepop {
namespace {

/// Only downloads need the library, and it brings the codecs of half a dozen formats, which slowed every start down.
/// So it is opened for the first download. Without it, no download is a picture.
SDL_Surface* load(SDL_RWops* file) {
    using Load = decltype(IMG_Load_RW);
    static Load* const loadFile = [] {
        void* library = dlopen("libSDL2_image-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
        auto* found = library ? reinterpret_cast<Load*>(dlsym(library, "IMG_Load_RW")) : nullptr;
        if (!found) std::cerr << "tilepop: downloaded pictures cannot be shown: " << dlerror() << '\n';
        return found;
    }();
    if (!loadFile) {
        SDL_RWclose(file);
        return nullptr;
    }
    return loadFile(file, 1);
}

}  // namespace

std::optional<Bitmap> decodeForeignImage(std::string_view file) {
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

    // The header alone turns away other formats, and sizes that would eat all memory.
    if (!measureImage(file)) return std::nullopt;
    const Surface decoded{load(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()))), SDL_FreeSurface};
    if (!decoded) return std::nullopt;
    const Surface rgba{SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
    if (!rgba || std::max(rgba->w, rgba->h) > Bitmap::longestSide) return std::nullopt;

    Bitmap bitmap{rgba->w, rgba->h};
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch;
        std::copy_n(row, bitmap.width * Bitmap::channels, bitmap.pixel(0, y));
    }
    return bitmap;
}

}  // namespace tilepop
