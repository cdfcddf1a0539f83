/*
 * Splits a form-encoded string into decoded fields once, in the constructor, and checks a value
 * only when it is read. The readers build on one another: `optionalText` tests encoding and
 * length, `text` adds that a value must be there, and the number, flag and list readers parse what
 * those two return.
 */
#include "server/base/form.hpp"

#include "umbo/core.hpp"
#include "umbo/net.hpp"
#include "umbo/utf8.hpp"

#include <utf8.h>

namespace tilepop::server {
namespace {

constexpr std::size_t longestList = 1000;
// Comes to 32,000 characters, commas included, so a full list of 1,000 parts can average about 31
// characters each.
constexpr int longestListText = 32 * longestList;
// Enough for any 64-bit number: the longest, -9223372036854775808, has 20 characters.
constexpr int longestWord = 20;

}  // namespace

Form::Form(std::string_view encoded) {
    for (const std::string_view pair : umbo::Array::split(encoded, "&")) {
        const std::size_t sign = pair.find('=');
        if (sign == std::string_view::npos) continue;
        // Decoding comes after the splitting, so an encoded "&" or "=" stays part of its value. Of
        // a repeated key the last value stays: "a=1&a=2" leaves "2".
        fields_[umbo::net::urldecode(pair.substr(0, sign))] = umbo::net::urldecode(pair.substr(sign + 1));
    }
}

std::string Form::text(std::string_view key, int longest) const {
    auto value = optionalText(key, longest);
    if (!value) throw Refusal{};
    return *value;
}

std::optional<std::string> Form::optionalText(std::string_view key, int longest) const {
    const auto field = fields_.find(key);
    if (field == fields_.end() || field->second.empty()) return std::nullopt;
    const std::string& value = field->second;
    const bool isText = ::utf8::is_valid(value.begin(), value.end()) && value.find('\0') == std::string::npos;
    // The order matters: characters are counted only in text already found to be valid UTF-8.
    if (!isText || umbo::utf8::length(value) > longest) throw Refusal{};
    return value;
}

std::int64_t Form::number(std::string_view key, std::int64_t least, std::int64_t most) const {
    const auto value = umbo::wholeNumber(text(key, longestWord));
    if (!value || *value < least || *value > most) throw Refusal{};
    return *value;
}

std::optional<std::int64_t> Form::optionalNumber(std::string_view key, std::int64_t least) const {
    // A key that is there with an empty value does not count as missing here: it goes on to
    // `text`, which refuses it.
    if (!has(key)) return std::nullopt;
    return number(key, least);
}

bool Form::flag(std::string_view key) const {
    // An empty value reads as false too. The words are case-sensitive, so "True" is refused.
    const std::string word = optionalText(key, longestWord).value_or("false");
    if (word == "true" || word == "1") return true;
    if (word == "false" || word == "0") return false;
    throw Refusal{};
}

std::vector<std::string> Form::list(std::string_view key) const {
    const auto value = optionalText(key, longestListText);
    if (!value) return {};
    auto parts = umbo::Array::split(*value);
    if (parts.size() > longestList) throw Refusal{};
    return parts;
}

std::vector<std::string> Form::keys() const {
    std::vector<std::string> names;
    for (const auto& [key, value] : fields_) names.push_back(key);
    return names;
}

}  // namespace tilepop::server
