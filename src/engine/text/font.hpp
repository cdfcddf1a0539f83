#pragma once

#include <unordered_map>
#include <vector>

namespace tilepop {

class GlyphAtlas;
class Typeface;

struct Glyph {
    const Typeface* face = nullptr;  ///< Null for a character that is not drawn.
    int index = 0;
    float advance = 0;
};

/// A typeface and the ones that stand in for the characters it lacks. Lengths are in ems.
class Font {
public:
    Font(std::vector<const Typeface*> faces, GlyphAtlas& atlas);

    const Glyph& glyph(char32_t character);

    float lineHeight() const { return lineHeight_; }
    /// From the top of a line: where the baseline must lie for capitals and digits to stand in the line's middle.
    float baseline() const { return baseline_; }
    GlyphAtlas& atlas() const { return atlas_; }

private:
    Glyph find(char32_t character) const;

    std::vector<const Typeface*> faces_;
    GlyphAtlas& atlas_;
    float lineHeight_ = 1;
    float baseline_ = 1;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace tilepop
