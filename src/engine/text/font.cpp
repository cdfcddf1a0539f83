#include "engine/text/font.hpp"

#include "engine/text/typeface.hpp"

namespace tilepop {
namespace {

/// The same in every font, and never kerned: display faces set their own so tight that words run together.
constexpr float blankWidth = 0.26f;

constexpr char32_t replacementCharacter = 0xfffd;

/// Control characters, joiners, direction marks, variation selectors and the byte order mark.
bool isInvisible(char32_t c) {
    return c < ' ' || (c >= 0x7f && c < 0xa0) || (c >= 0x200b && c <= 0x200f) || (c >= 0xfe00 && c <= 0xfe0f) ||
           c == 0xfeff;
}

}  // namespace

Font::Font(std::vector<const Typeface*> faces, GlyphAtlas& atlas) : faces_{std::move(faces)}, atlas_{atlas} {
    if (faces_.empty()) return;
    lineHeight_ = faces_.front()->lineHeight();
    baseline_ = (lineHeight_ + faces_.front()->capHeight()) / 2;
}

const Glyph& Font::glyph(char32_t character) {
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    if (isNew) entry->second = find(character == '\t' ? U' ' : character);
    return entry->second;
}

Glyph Font::find(char32_t character) const {
    if (isInvisible(character)) return {};
    if (character == ' ') return {.advance = blankWidth};
    for (const char32_t wanted : {character, replacementCharacter, U'?'}) {
        for (const Typeface* face : faces_) {
            if (const int index = face->glyphOf(wanted)) return {face, index, face->advance(index)};
        }
    }
    return {};
}

}  // namespace tilepop
