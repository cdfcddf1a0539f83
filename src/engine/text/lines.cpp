#include "engine/text/lines.hpp"

#include "engine/text/typeface.hpp"

#include <utf8.h>

#include <algorithm>
#include <string>

namespace tilepop {
namespace {

/// Lets a text fit a box that was made from its own measured width.
constexpr float roundingAllowance = 1e-3f;

std::u32string decode(std::string_view text) {
    std::string valid;
    // The blank keeps a sequence that is cut short from being the end of the input, where the library would throw.
    const std::string padded = std::string{text} + ' ';
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));

    std::u32string characters;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(characters));
    if (characters.back() == ' ') characters.pop_back();
    return characters;
}

void append(TextLine& line, const Glyph& glyph) {
    if (glyph.face && !line.glyphs.empty() && line.glyphs.back().glyph.face == glyph.face) {
        line.width += glyph.face->kerning(line.glyphs.back().glyph.index, glyph.index);
    }
    line.glyphs.push_back({glyph, line.width});
    line.width += glyph.advance;
}

/// How many characters stay on a line that the one at `overflow` no longer fits on.
std::size_t breakBefore(std::u32string_view text, std::size_t overflow) {
    for (std::size_t end = overflow; end > 0; --end) {
        const char32_t last = text[end - 1];
        const bool afterHyphen = last == '-' && end > 1 && text[end - 2] != ' ';
        if (last != ' ' && (text[end] == ' ' || afterHyphen)) return end;
    }
    return overflow;
}

/// Sets one line from the start of `text`, and takes what it used off.
TextLine takeLine(Font& font, std::u32string_view& text, std::optional<float> widest) {
    TextLine line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        append(line, font.glyph(text[i]));
        if (i == 0 || !widest || line.width <= *widest + roundingAllowance) continue;

        const std::size_t kept = breakBefore(text, i);
        line.glyphs.resize(kept);
        line.width = line.glyphs.back().x + line.glyphs.back().glyph.advance;
        text.remove_prefix(std::min(text.find_first_not_of(' ', kept), text.size()));
        return line;
    }
    text = {};
    return line;
}

}  // namespace

std::vector<TextLine> setLines(Font& font, std::string_view text, std::optional<float> widest) {
    const std::u32string characters = decode(text);
    std::vector<TextLine> lines;
    for (std::size_t start = 0; start <= characters.size();) {
        const std::size_t end = std::min(characters.find('\n', start), characters.size());
        std::u32string_view paragraph{characters.data() + start, end - start};
        do {
            lines.push_back(takeLine(font, paragraph, widest));
        } while (!paragraph.empty());
        start = end + 1;
    }
    return lines;
}

}  // namespace tilepop
