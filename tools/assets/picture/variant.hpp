#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tilepop::assets {

/// One row of a table of variants. A drawing that has no variants is drawn with the empty one.
struct Variant {
    std::string key;
    std::map<std::string, std::string, std::less<>> fields;

    /// `pattern` with the key in place of its "%".
    std::string name(std::string pattern) const;

    /// `text` with each "${field}" replaced by its value; one that the row lacks stays.
    std::string fill(std::string_view text) const;

    /// As `fill`, but throws if the row lacks a field.
    std::string fillAll(std::string_view text) const;
};

using VariantTable = std::vector<Variant>;

/// Reads {"key": {"field": value}}.
VariantTable readVariantTable(const nlohmann::json& table);

}  // namespace tilepop::assets
