/*
 * Small helpers for reading numbers out of text, formatting times, printing records and cancelling
 * timed work. The parsers build on each other: sepsplit cuts the text, asInt or asDecimal converts
 * a part or rejects it, and the callers leave out rejected parts instead of failing. A result can
 * therefore be shorter than the list in the text.
 */
#include "utils/upgrade.hpp"

#include "engine/engine.hpp"
#include "engine/json.hpp"
#include "umbo/core.hpp"
#include "umbo/log.hpp"
#include "umbo/utf8.hpp"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <limits>
#include <sstream>

namespace tilepop {
namespace {

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

std::optional<int> asInt(std::string_view text) {
    const auto number = umbo::wholeNumber(text);
    // Out of range gives nothing instead of a wrapped value. The limit is symmetric, so
    // -2147483648 is refused too.
    if (!number || std::abs(*number) > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<double> asDecimal(const std::string& text) {
    // `strtod` alone would read "0x10" as one number.
    if (text.find_first_not_of("0123456789.+- ") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // The whole text must be used up: " 5" is read as 5, but "5 " is refused. An empty text would
    // give 0; split never passes one, because sepsplit drops empty parts.
    return *end == '\0' ? std::optional{number} : std::nullopt;
}

/// Takes the leading digits off `text`.
std::string_view takeDigits(std::string_view& text) {
    const std::string_view digits = text.substr(0, std::find_if_not(text.begin(), text.end(), isDigit) - text.begin());
    text.remove_prefix(digits.size());
    return digits;
}

/// Takes the first character off `text` if it is one of `marks`.
bool takeMark(std::string_view& text, std::string_view marks) {
    if (text.empty() || marks.find(text.front()) == std::string_view::npos) return false;
    text.remove_prefix(1);
    return true;
}

/// Takes a bracketed number and the digits around it off `text`, if it begins with such a group.
bool takeGroup(std::string_view& text, std::vector<int>& numbers) {
    // Works on a copy and stores nothing until the group is complete, so a failed attempt leaves
    // both arguments as they were.
    std::string_view rest = text;
    const std::string_view before = takeDigits(rest);
    if (!takeMark(rest, "[<")) return false;
    const std::optional<int> bracketed = asInt(takeDigits(rest));
    if (!bracketed || !takeMark(rest, "]>")) return false;
    while (takeMark(rest, "]")) continue;

    // Digits outside the brackets count one by one: "12[34]5" gives 1, 2, 34, 5.
    for (const char digit : before) numbers.push_back(digit - '0');
    numbers.push_back(*bracketed);
    for (const char digit : takeDigits(rest)) numbers.push_back(digit - '0');
    text = rest;
    return true;
}

}  // namespace

int roundHalfUp(double value) {
    // Halves go up for negative values too: -2.5 gives -2, where std::round gives -3. The result
    // must fit an int.
    return static_cast<int>(std::floor(value + 0.5));
}

std::vector<std::string> sepsplit(std::string_view text, std::optional<char> separator) {
    std::vector<std::string> parts;
    if (separator) {
        parts = umbo::Array::split(text, std::string(1, *separator));
        std::erase(parts, "");
    } else {
        // Splits by byte, so a character of several bytes in UTF-8 comes apart.
        for (const char byte : text) parts.emplace_back(1, byte);
    }
    return parts;
}

std::vector<int> sepsplitNumbers(std::string_view text, std::optional<char> separator) {
    std::vector<int> numbers;
    for (const std::string& part : sepsplit(text, separator)) {
        if (const auto number = asInt(part)) numbers.push_back(*number);
    }
    return numbers;
}

std::vector<int> paramsSplit(std::string_view text) {
    std::vector<int> numbers;
    for (std::string_view rest = text; !rest.empty();) {
        // Dropping one character after a failure keeps the loop moving. Once any group is found,
        // digits outside the groups are lost: "12x[3]" gives only 3.
        if (!takeGroup(rest, numbers)) rest.remove_prefix(1);
    }
    return numbers.empty() ? sepsplitNumbers(text) : numbers;
}

SplitNumbers split(std::string_view text) {
    // The first separator that yields a number wins. "3x4" fails whole for ':' and ',' and then
    // gives 3 and 4 with 'x', while a plain "5" already succeeds with ':'.
    for (const char separator : {':', ',', 'x', '~'}) {
        std::vector<double> numbers;
        for (const std::string& part : sepsplit(text, separator)) {
            if (const auto number = asDecimal(part)) numbers.push_back(*number);
        }
        if (!numbers.empty()) return {numbers, separator};
    }
    return {};
}

std::string formatSeconds(std::chrono::seconds time) {
    // Whole days are dropped, so 25 hours show as one hour. Reading the rest as UTC keeps the
    // local time zone out of it.
    const auto ofDay = static_cast<std::time_t>((time % 24h).count());
    std::tm parts{};
    gmtime_r(&ofDay, &parts);
    std::ostringstream text;
    text << std::put_time(&parts, "%X");
    return text.str();
}

void print_class(umbo::Log& log, JsonView record) {
    for (const auto& [key, value] : record.members()) {
        log.print(std::string{key} + '\t' + value.text().value_or(value.dump()));
    }
}

std::optional<int> find_uchar(std::string_view text, std::string_view character, int start) {
    const std::string rest = umbo::utf8::sub(text, start);
    const std::size_t byte = rest.find(character);
    if (byte == std::string::npos) return std::nullopt;
    // The match is found in bytes but returned in characters: if "é" precedes it in the rest, the
    // byte offset is 2 and the result is start + 1.
    return start + umbo::utf8::length(std::string_view{rest}.substr(0, byte));
}

void cleanTimed(Engine& engine) {
    engine.timers.cancelAll();
    engine.tweens.cancelAll();
}

}  // namespace tilepop
