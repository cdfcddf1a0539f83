#pragma once

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilepop {

class Engine;
class JsonView;
namespace umbo {
class Log;
}

/// Unlike `std::clamp` it allows `low` above `high`, and then gives `high`.
template <class T>
constexpr T clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return std::min(std::max(value, low), high);
}

constexpr float mix(float from, float to, float share) {
    return from * (1 - share) + to * share;
}

/// The nearest whole number; a half rounds up, below zero too.
int roundHalfUp(double value);

/// The runs of characters between separators; there are no empty ones. Without a separator each byte is a part.
std::vector<std::string> sepsplit(std::string_view text, std::optional<char> separator = {});
/// The same parts as numbers, leaving out those that are none.
std::vector<int> sepsplitNumbers(std::string_view text, std::optional<char> separator = {});

/// The parameters of a board piece: each digit is a number, and so is a run of digits in brackets. "12<10>3" gives
/// 1, 2, 10, 3.
std::vector<int> paramsSplit(std::string_view text);

struct SplitNumbers {
    std::vector<double> numbers{0};
    char pattern = '+';  ///< The separator that was found; "+" when the text holds no number.
};

/// The numbers of a text such as "12:30" or "3x4", by the first of ":", ",", "x" and "~" that yields any.
SplitNumbers split(std::string_view text);

/// The time of day that this many seconds make in universal time, in the locale's format.
std::string formatSeconds(std::chrono::seconds time);

/// Writes each key of a record with its value, a line each, through plain printing.
void print_class(umbo::Log& log, JsonView record);

/// The position of a character in UTF-8 text, counted in characters from 1, searching from position `start`.
std::optional<int> find_uchar(std::string_view text, std::string_view character, int start = 1);

/// Cancels every timer and tween that is not protected, whoever owns it.
void cleanTimed(Engine& engine);

}  // namespace tilepop
