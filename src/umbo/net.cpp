#include "umbo/net.hpp"

#include "umbo/core.hpp"

#include <fmt/core.h>

#include <charconv>

namespace tilepop::umbo::net {
namespace {

bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

/// The byte of the "%XX" that the text starts with.
std::optional<char> escapedByte(std::string_view text) {
    if (text.size() < 3 || text.front() != '%') return std::nullopt;
    unsigned value = 0;
    if (std::from_chars(text.data() + 1, text.data() + 3, value, 16).ptr != text.data() + 3) return std::nullopt;
    return static_cast<char>(value);
}

std::string scalarText(JsonView value) {
    if (auto text = value.text()) return *text;
    const auto whole = value.integer64();
    return whole && static_cast<double>(*whole) == value.number() ? std::to_string(*whole) : value.dump();
}

/// A key is encoded too, so that one with "&", "=" or brackets in it stays one field of its own. The characters that
/// no decoder changes stay as they are, so the keys of letters, digits and "-_.~" go as they always have.
std::string encodedKey(std::string_view key) {
    std::string result;
    for (const char c : key) {
        const bool isPlain = isLetterOrDigit(c) || c == '-' || c == '_' || c == '.' || c == '~';
        result += isPlain ? std::string(1, c) : urlencode(std::string_view{&c, 1});
    }
    return result;
}

}  // namespace

std::string urlencode(std::string_view text) {
    std::string result;
    for (const char c : replaced(text, "\n", "\r\n")) {
        if (isLetterOrDigit(c)) {
            result += c;
        } else {
            result += c == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return result;
}

std::string urldecode(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const auto escaped = escapedByte(text);
        result += escaped.value_or(text.front() == '+' ? ' ' : text.front());
        text.remove_prefix(escaped ? 3 : 1);
    }
    return replaced(result, "\r\n", "\n");
}

std::string uv(std::string_view key, std::string_view value) {
    return fmt::format("{}={}", key, urlencode(value));
}

std::string uvt(JsonView value, const std::string& prefix) {
    if (!value.exists()) return {};
    if (!value.isObject() && !value.isArray()) return uv(prefix, scalarText(value));

    std::vector<std::string> parts;
    const auto add = [&](std::string_view key, JsonView entry) {
        if (!entry.exists()) return;
        const std::string encoded = encodedKey(key);
        parts.push_back(uvt(entry, prefix.empty() ? encoded : fmt::format("{}[{}]", prefix, encoded)));
    };
    for (const JsonView::Member& member : value.members()) add(member.key, member.value);
    int position = 0;
    for (const JsonView item : value.items()) add(std::to_string(++position), item);

    return parts.empty() && !prefix.empty() ? prefix + "=" : Array::join(parts, "&");
}

}  // namespace tilepop::umbo::net
