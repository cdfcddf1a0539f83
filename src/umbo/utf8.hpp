#pragma once

#include <string>
#include <string_view>

/// Text by characters. A byte that is not UTF-8 reads as the replacement character.
namespace tilepop::umbo::utf8 {

/// These know the Latin, Greek and Cyrillic letters.
std::string upper(std::string_view text);
std::string lower(std::string_view text);

/// The characters `first` to `last`, counted from 1; a negative position counts from the end.
std::string sub(std::string_view text, int first, int last = -1);
inline std::string sub2(std::string_view text, int first, int last = -1) {
    return sub(text, first, last);
}

/// The number of characters.
int length(std::string_view text);

}  // namespace tilepop::umbo::utf8
