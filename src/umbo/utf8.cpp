/*
 * Decodes UTF-8 into one 32-bit value per code point and works on those, so positions and lengths
 * count code points, not bytes. `upper` and `lower` read the same `capitals` table in opposite
 * directions, and a character outside it stays as it is. Each public function starts with
 * `decode`, so broken bytes are replaced before anything else happens.
 */
#include "umbo/utf8.hpp"

#include <utf8.h>

#include <algorithm>

namespace tilepop::umbo::utf8 {
namespace {

/// Every `step`th character from `first` to `last` is a capital, whose small letter lies `distance` further on.
struct Capitals {
    int first;
    int last;
    int distance;
    // A step of 2 suits ranges where capitals and small letters alternate: Ā (U+0100) is followed
    // by ā (U+0101), so only even offsets are capitals.
    int step = 1;

    bool has(int character) const { return character >= first && character <= last && (character - first) % step == 0; }
};

// The gaps matter: × (U+00D7) lies between Ö and Ø and has no small letter, so it must stay out of
// both ranges.
constexpr Capitals capitals[] = {
    {U'A', U'Z', 32},   {U'À', U'Ö', 32},   {U'Ø', U'Þ', 32},   {U'Ā', U'Į', 1, 2}, {U'Ĳ', U'Ķ', 1, 2},
    {U'Ĺ', U'Ň', 1, 2}, {U'Ŋ', U'Ŷ', 1, 2}, {U'Ÿ', U'Ÿ', -121}, {U'Ź', U'Ž', 1, 2}, {U'Α', U'Ρ', 32},
    {U'Σ', U'Ϋ', 32},   {U'Ѐ', U'Џ', 80},   {U'А', U'Я', 32},   {U'Ҋ', U'Ҿ', 1, 2},
};

int toUpper(int character) {
    for (const Capitals& range : capitals) {
        // Undoes the shift first and asks whether that lands on a capital: "b" is 98, and 98 - 32
        // = 66 is "B".
        if (range.has(character - range.distance)) return character - range.distance;
    }
    return character;
}

int toLower(int character) {
    for (const Capitals& range : capitals) {
        if (range.has(character)) return character + range.distance;
    }
    return character;
}

std::u32string decode(std::string_view text) {
    // The blank keeps a text that ends in the middle of a character from being an error.
    const std::string padded = std::string{text} + ' ';
    std::string valid;
    ::utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
    valid.pop_back();

    std::u32string characters;
    ::utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(characters));
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    ::utf8::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

std::string converted(std::string_view text, int (*convert)(int)) {
    std::u32string characters = decode(text);
    for (char32_t& character : characters) character = static_cast<char32_t>(convert(static_cast<int>(character)));
    return encode(characters);
}

}  // namespace

std::string upper(std::string_view text) {
    return converted(text, toUpper);
}

std::string lower(std::string_view text) {
    return converted(text, toLower);
}

std::string sub(std::string_view text, int first, int last) {
    const std::u32string characters = decode(text);
    const int count = static_cast<int>(characters.size());
    // With 5 characters, -3 becomes 5 - 3 + 1 = 3 and -1 becomes 5, so -3 to -1 gives the last
    // three. The clamping keeps `substr` in range, and bounds that cross give an empty text.
    first = std::max(first < 0 ? count + first + 1 : first, 1);
    last = std::min(last < 0 ? count + last + 1 : last, count);
    return first > last ? std::string{} : encode(characters.substr(first - 1, last - first + 1));
}

int length(std::string_view text) {
    return static_cast<int>(decode(text).size());
}

}  // namespace tilepop::umbo::utf8
