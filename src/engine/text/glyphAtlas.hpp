#pragma once

#include "engine/geometry.hpp"

#include <map>
#include <memory>
#include <tuple>

namespace tilepop {

struct Bitmap;
struct Coverage;
class Texture;
class Typeface;

/// A glyph as it lies in the atlas.
struct GlyphImage {
    std::shared_ptr<Texture> texture;  ///< Null for a blank.
    Rect uv;
    Rect box;  ///< In pixels from the pen on the baseline.
};

/// Rasterises glyphs when they are first drawn and packs them on shelves. When its pages are used up it forgets
/// everything, and the glyphs still in use come back.
class GlyphAtlas {
public:
    /// In pixels to the em; larger text is stretched.
    static constexpr float largestSize = 256;

    /// The result holds until the next call. Each new `size` and `shift` takes room, so callers keep to a few.
    const GlyphImage& get(const Typeface& face, int glyph, float size, float shift);

private:
    GlyphImage pack(const Coverage& coverage);
    void makeRoom(int width, int height);
    void startPage();

    std::map<std::tuple<const Typeface*, int, float, float>, GlyphImage> glyphs_;
    std::shared_ptr<Bitmap> pixels_;
    std::shared_ptr<Texture> page_;
    int pageCount_ = 0;
    int shelfTop_ = 0;
    int shelfBottom_ = 0;
    int shelfUsed_ = 0;
};

}  // namespace tilepop
