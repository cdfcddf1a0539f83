/*
 * Wraps stb_truetype around the bytes of one font file. Reading checks the table directory, hands
 * the bytes to the library and works out the factor from font units to ems, which the measuring
 * methods apply to their results. Rasterising multiplies that factor by the pixel size to get the
 * library's scale.
 */
#include "engine/text/typeface.hpp"

#include <stb/stb_truetype.h>

#include <string_view>

namespace tilepop {
namespace {

// In ems, for a typeface that has no outline for the letter H.
constexpr float usualCapHeight = 0.7f;

// Takes at most eight bytes; the bytes 1 and 2 give 258. They are read as unsigned, since a
// negative char would set all the higher bits.
std::uint64_t bigEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (const unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

/// The rasteriser trusts its input, so every table of the directory must lie inside the file.
bool isWhole(std::string_view file) {
    constexpr std::size_t headerSize = 12;
    constexpr std::size_t entrySize = 16;
    if (file.size() < headerSize) return false;

    // The table count sets the length of the directory: 10 tables end at 12 + 160 = 172. This must
    // be within the file before the entries are read.
    const std::size_t directoryEnd = headerSize + entrySize * bigEndian(file.substr(4, 2));
    if (directoryEnd > file.size()) return false;
    for (std::size_t entry = headerSize; entry < directoryEnd; entry += entrySize) {
        const auto offset = bigEndian(file.substr(entry + 8, 4));
        const auto length = bigEndian(file.substr(entry + 12, 4));
        // Both numbers have 32 bits and are added in 64, so the sum cannot wrap round to a small
        // one.
        if (offset + length > file.size()) return false;
    }
    return true;
}

}  // namespace

Typeface::Typeface(std::string file) : file_{std::move(file)}, info_{std::make_unique<stbtt_fontinfo>()} {}

Typeface::~Typeface() = default;

std::unique_ptr<Typeface> Typeface::read(std::string file) {
    if (!isWhole(file)) return nullptr;
    std::unique_ptr<Typeface> face{new Typeface{std::move(file)}};
    // The library keeps this pointer and copies nothing, so the bytes must already be in `file_`,
    // and must not change or move while the face lives.
    if (!stbtt_InitFont(face->info_.get(), reinterpret_cast<const unsigned char*>(face->file_.data()), 0))
        return nullptr;
    // With 1000 units to the em this is 0.001, and an advance of 500 units becomes 0.5.
    face->emsPerUnit_ = stbtt_ScaleForMappingEmToPixels(face->info_.get(), 1);
    return face;
}

int Typeface::glyphOf(char32_t character) const {
    return stbtt_FindGlyphIndex(info_.get(), static_cast<int>(character));
}

float Typeface::advance(int glyph) const {
    int units = 0;
    stbtt_GetGlyphHMetrics(info_.get(), glyph, &units, nullptr);
    return units * emsPerUnit_;
}

float Typeface::kerning(int glyph, int next) const {
    return stbtt_GetGlyphKernAdvance(info_.get(), glyph, next) * emsPerUnit_;
}

float Typeface::lineHeight() const {
    int ascent = 0;
    int descent = 0;
    stbtt_GetFontVMetrics(info_.get(), &ascent, &descent, nullptr);
    // The descent is negative below the baseline: 800 and -200 make 1000 units.
    return (ascent - descent) * emsPerUnit_;
}

float Typeface::capHeight() const {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    return stbtt_GetCodepointBox(info_.get(), 'H', &left, &bottom, &right, &top) ? top * emsPerUnit_ : usualCapHeight;
}

Coverage Typeface::rasterise(int glyph, float size, float shift) const {
    const float scale = size * emsPerUnit_;
    Coverage coverage;
    int right = 0;
    int bottom = 0;
    // The box grows downwards from the baseline, so `top` is negative for a glyph that stands on
    // it. Box and bitmap need the same scale and shift, or the outline would not fit. A blank has
    // an empty box and leaves `values` empty, which the atlas takes as nothing to draw.
    stbtt_GetGlyphBitmapBoxSubpixel(info_.get(), glyph, scale, scale, shift, 0, &coverage.left, &coverage.top, &right,
                                    &bottom);
    coverage.width = right - coverage.left;
    coverage.height = bottom - coverage.top;
    coverage.values.resize(static_cast<std::size_t>(coverage.width) * coverage.height);
    stbtt_MakeGlyphBitmapSubpixel(info_.get(), coverage.values.data(), coverage.width, coverage.height, coverage.width,
                                  scale, scale, shift, 0, glyph);
    return coverage;
}

}  // namespace tilepop
