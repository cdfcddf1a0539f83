#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The framework's helpers for texts and lists; those for JSON values are in "umbo/tables.hpp".
namespace tilepop::umbo {

/// The value of a text that is a whole number and nothing else.
std::optional<std::int64_t> wholeNumber(std::string_view text);

/// The text with every occurrence of `from`, which is not empty, replaced.
std::string replaced(std::string_view text, std::string_view from, std::string_view to);

namespace Array {

/// The parts between the separators, empty ones too; there is always at least one.
std::vector<std::string> split(std::string_view text, std::string_view separator = ",");

std::string join(const std::vector<std::string>& items, std::string_view separator);

/// The position of the first item equal to `value`, from 1; 0 when there is none.
template <class List, class Value>
int indexOf(const List& list, const Value& value) {
    int position = 0;
    for (const auto& item : list) {
        ++position;
        if (item == value) return position;
    }
    return 0;
}

}  // namespace Array

}  // namespace tilepop::umbo
