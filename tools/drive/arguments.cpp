/*
 * Cuts a command line from the left, each read using up what it returns.
 */
#include "drive/arguments.hpp"

#include <charconv>
#include <cmath>
#include <utility>

namespace tilepop::drive {

std::string_view Arguments::word() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
    const std::string_view found = rest_.substr(0, rest_.find(' '));
    // Takes just one blank along, so that `text` keeps any further ones.
    rest_.remove_prefix(std::min(found.size() + 1, rest_.size()));
    return found;
}

double Arguments::number() {
    constexpr double largest = 1e10;
    const std::string_view digits = word();
    double value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    // The bound also rejects infinity and NaN.
    if (error == std::errc{} && end == digits.end() && std::abs(value) <= largest) return value;
    throw CommandError{"a number was expected, not \"" + std::string{digits} + "\""};
}

Vec2 Arguments::point() {
    // Braces guarantee evaluation from left to right, so x is read before y.
    return {number(), number()};
}

std::string Arguments::text() {
    if (rest_.empty()) throw CommandError{"a text was expected"};
    return std::string{std::exchange(rest_, {})};
}

}  // namespace tilepop::drive
