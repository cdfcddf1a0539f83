/*
 * Turns tables in JSON into rows of text and puts their values into names and drawings. `fill` is
 * the tolerant form, which suits matching patterns; `fillAll` builds on it and insists that
 * nothing is left open.
 */
#include "assets/picture/variant.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace tilepop::assets {
namespace {

constexpr std::string_view opening = "${";
constexpr auto none = std::string::npos;

}  // namespace

std::string Variant::name(std::string pattern) const {
    // Only the first % is replaced; without one the pattern comes back unchanged.
    if (const auto place = pattern.find('%'); place != none) pattern.replace(place, 1, key);
    return pattern;
}

// Works from left to right and does not look into the values it inserts. With only the key "red",
// "${key}-${x}" becomes "red-${x}". An opening without a closing brace stays as text.
std::string Variant::fill(std::string_view text) const {
    std::string filled;
    for (auto start = text.find(opening); start != none; start = text.find(opening)) {
        const auto end = text.find('}', start);
        if (end == none) break;
        const auto field = fields.find(text.substr(start + opening.size(), end - start - opening.size()));
        if (field == fields.end()) {
            filled += text.substr(0, end + 1);
        } else {
            filled += text.substr(0, start);
            filled += field->second;
        }
        text.remove_prefix(end + 1);
    }
    return filled += text;
}

std::string Variant::fillAll(std::string_view text) const {
    std::string filled = fill(text);
    // A value that itself contains "${" is caught here as well, since `fill` does not expand it.
    const auto start = filled.find(opening);
    if (start == none) return filled;
    const std::string field = filled.substr(start, filled.find('}', start) + 1 - start);
    throw std::runtime_error{key.empty() ? field + " is used without data-variants"
                                         : "the variant \"" + key + "\" has no value for " + field};
}

VariantTable readVariantTable(const nlohmann::json& table) {
    if (!table.is_object()) throw std::runtime_error{"a table of variants must be an object"};
    VariantTable variants;
    for (const auto& [key, row] : table.items()) {
        if (!row.is_object()) throw std::runtime_error{"the variant \"" + key + "\" must be an object"};
        // The key is a field from the start, so "${key}" works without being listed. A row may
        // override that field, but `name` still uses the real key.
        Variant variant{.key = key, .fields = {{"key", key}}};
        for (const auto& [field, value] : row.items()) {
            // Strings go in without their quotes, other values as JSON writes them: 0.5 becomes
            // "0.5".
            variant.fields[field] = value.is_string() ? value.get<std::string>() : value.dump();
        }
        variants.push_back(std::move(variant));
    }
    return variants;
}

}  // namespace tilepop::assets
