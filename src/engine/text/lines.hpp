#pragma once

#include "engine/text/font.hpp"

#include <optional>
#include <string_view>

namespace tilepop {

struct PlacedGlyph {
    Glyph glyph;
    float x = 0;
};

/// One line of set text, in ems.
struct TextLine {
    std::vector<PlacedGlyph> glyphs;
    float width = 0;
};

/// Sets UTF-8 text in lines: at least one, broken at line feeds and, to keep within `widest`, at blanks, after hyphens
/// or, failing those, inside a word.
std::vector<TextLine> setLines(Font& font, std::string_view text, std::optional<float> widest = {});

}  // namespace tilepop
