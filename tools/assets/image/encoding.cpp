#include "assets/image/encoding.hpp"

#include "assets/pipeline/own.hpp"

#include <libimagequant.h>
#include <omp.h>
#include <png.h>
#include <turbojpeg.h>

#include <optional>
#include <stdexcept>

namespace tilepop::assets {
namespace {

constexpr int jpegQuality = 80;
/// On the quantiser's scale of 0 to 100; below this, a palette begins to show even when dithered.
constexpr int leastPaletteQuality = 65;
constexpr float dithering = 0.6f;
/// Plain ramps compress well as they are, and are what the game stretches, which would turn dither into streaks.
constexpr double leastPaletteGain = 1.5;

using Bytes = std::vector<std::uint8_t>;

/// `pixels` are RGBA, or indices when there is a `palette` of RGBA entries.
std::string png(const Image& image, const Bytes& pixels, const Bytes& palette, png_uint_32 flags) {
    png_image header{
        .version = PNG_IMAGE_VERSION,
        .width = static_cast<png_uint_32>(image.width()),
        .height = static_cast<png_uint_32>(image.height()),
        .format = palette.empty() ? PNG_FORMAT_RGBA : PNG_FORMAT_RGBA_COLORMAP,
        .flags = flags,
        .colormap_entries = static_cast<png_uint_32>(palette.size() / 4),
    };
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&header, file.data(), &size, 0, pixels.data(), 0, palette.data())) {
        throw std::runtime_error{header.message};
    }
    file.resize(size);
    return file;
}

std::optional<std::string> palettePng(const Image& image, const Bytes& rgba) {
    omp_set_num_threads(1);  // On several threads the quantiser's sums, and so its palette, vary from run to run.
    const auto settings = own(liq_attr_create(), liq_attr_destroy);
    liq_set_quality(settings.get(), leastPaletteQuality, 100);
    const auto source =
        own(liq_image_create_rgba(settings.get(), rgba.data(), image.width(), image.height(), 0), liq_image_destroy);
    liq_result* found = nullptr;
    if (liq_image_quantize(source.get(), settings.get(), &found) != LIQ_OK) return std::nullopt;
    const auto result = own(found, liq_result_destroy);

    Bytes indices(rgba.size() / 4);
    liq_set_dithering_level(result.get(), dithering);
    liq_write_remapped_image(result.get(), source.get(), indices.data(), indices.size());
    const liq_palette* palette = liq_get_palette(result.get());
    const auto* entries = reinterpret_cast<const std::uint8_t*>(palette->entries);
    return png(image, indices, {entries, entries + std::ptrdiff_t{palette->count} * 4}, 0);
}

}  // namespace

std::string exactPng(const Image& image) {
    return png(image, image.straightRgba(), {}, PNG_IMAGE_FLAG_FAST);
}

std::string compactPng(const Image& image) {
    const Bytes rgba = image.straightRgba();
    std::string full = png(image, rgba, {}, 0);
    const auto indexed = palettePng(image, rgba);
    return indexed && indexed->size() * leastPaletteGain < full.size() ? *indexed : full;
}

std::string jpeg(const Image& image) {
    const Bytes rgba = image.straightRgba();
    const auto encoder = own(tjInitCompress(), tjDestroy);
    unsigned long size = tjBufSize(image.width(), image.height(), TJSAMP_420);
    std::string file(size, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(file.data());
    if (tjCompress2(encoder.get(), rgba.data(), image.width(), 0, image.height(), TJPF_RGBX, &bytes, &size, TJSAMP_420,
                    jpegQuality, TJFLAG_NOREALLOC | TJFLAG_ACCURATEDCT) != 0) {
        throw std::runtime_error{tjGetErrorStr2(encoder.get())};
    }
    file.resize(size);
    return file;
}

}  // namespace tilepop::assets
