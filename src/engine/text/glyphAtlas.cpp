/*
 * Finds or makes the image of a glyph in a texture page. A glyph not yet known is rasterised,
 * given a place on the current shelf and copied with its rim into the page's bitmap, and the
 * texture is told which rows changed. Shelves fill from left to right and follow one another
 * downwards.
 */
#include "engine/text/glyphAtlas.hpp"

#include "engine/render/texture.hpp"
#include "engine/text/typeface.hpp"

#include <cstring>

namespace tilepop {
namespace {

constexpr int pageSide = 1024;
constexpr int mostPages = 8;
/// A transparent rim, drawn with the glyph, keeps its edges smooth when it is turned or stretched.
constexpr int rim = 1;

}  // namespace

const GlyphImage& GlyphAtlas::get(const Typeface& face, int glyph, float size, float shift) {
    const std::tuple key{&face, glyph, size, shift};
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;

    // Packing can empty `glyphs_`, so no entry may be held across it; the new image is stored
    // afterwards.
    GlyphImage image = pack(face.rasterise(glyph, size, shift));
    return glyphs_[key] = std::move(image);
}

GlyphImage GlyphAtlas::pack(const Coverage& coverage) {
    const int width = coverage.width + 2 * rim;
    const int height = coverage.height + 2 * rim;
    // A blank glyph, or one too large for a page, gets an image without a texture, which is
    // remembered like the others.
    if (coverage.values.empty() || std::max(width, height) > pageSide) return {};
    makeRoom(width, height);

    const std::uint8_t* value = coverage.values.data();
    for (int y = 0; y < coverage.height; ++y) {
        std::uint8_t* row = pixels_->pixel(shelfUsed_ + rim, shelfTop_ + rim + y);
        for (int x = 0; x < coverage.width; ++x)
            std::memset(row + std::ptrdiff_t{x} * Bitmap::channels, *value++, Bitmap::channels);
    }
    page_->markChanged({shelfTop_, shelfTop_ + height});

    const Vec2 corner{shelfUsed_, shelfTop_};
    const Vec2 size{width, height};
    shelfUsed_ += width;
    shelfBottom_ = std::max(shelfBottom_, shelfTop_ + height);
    return {page_, Rect::at(corner / pageSide, size / pageSide),
            Rect::at({coverage.left - rim, coverage.top - rim}, size)};
}

void GlyphAtlas::makeRoom(int width, int height) {
    if (shelfUsed_ + width > pageSide) {
        // The next shelf begins below the tallest glyph of this one. With 1000 pixels used, a
        // glyph 40 wide would reach 1040, beyond the 1024 of the page.
        shelfTop_ = shelfBottom_;
        shelfUsed_ = 0;
    }
    if (!page_ || shelfTop_ + height > pageSide) startPage();
}

void GlyphAtlas::startPage() {
    if (++pageCount_ > mostPages) {
        glyphs_.clear();
        pageCount_ = 1;
    }
    // An earlier page is left as it is: its texture shares the bitmap, and both last until the
    // last image that refers to them is gone.
    pixels_ = std::make_shared<Bitmap>(pageSide, pageSide);
    page_ = std::make_shared<Texture>(Texture::Kind::painted, pixels_->size(), [pixels = pixels_] { return pixels; });
    shelfTop_ = shelfBottom_ = shelfUsed_ = 0;
}

}  // namespace tilepop
