/*
 * Splits, joins and replaces text and reads whole numbers; replaced() splits at `from` and joins
 * with `to`, so inserted text is not searched again.
 */
#include "umbo/core.hpp"

#include <charconv>

namespace tilepop::umbo {

std::optional<std::int64_t> wholeNumber(std::string_view text) {
    const char* const end = text.data() + text.size();
    std::int64_t value = 0;
    const auto result = std::from_chars(text.data(), end, value);
    // "12a" stops before the end and is refused; empty, overflowing and "+5" texts fail in
    // from_chars.
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    return Array::join(Array::split(text, from), to);
}

std::vector<std::string> Array::split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would match forever, so the text stays whole.
    while (!separator.empty()) {
        const std::size_t found = text.find(separator);
        if (found == std::string_view::npos) break;
        parts.emplace_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::string Array::join(const std::vector<std::string>& items, std::string_view separator) {
    std::string text;
    for (const std::string& item : items) {
        // Compares addresses, not texts, so equal items still get their separator.
        if (&item != &items.front()) text += separator;
        text += item;
    }
    return text;
}

}  // namespace tilepop::umbo
