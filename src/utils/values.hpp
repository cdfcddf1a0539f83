#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace tilepop {

template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

/// A number in an options struct. It takes any number type, where a plain `float` would refuse `.x = column * 90`.
class Number {
public:
    template <Arithmetic T>
    // NOLINTBEGIN(google-explicit-constructor): it exists to convert, both ways.
    constexpr Number(T value) : value_{static_cast<float>(value)} {}

    constexpr operator float() const { return value_; }
    // NOLINTEND(google-explicit-constructor)

private:
    float value_;
};

/// Something to show as text: a text, or a number in its decimal form. Made from nothing, it is no text at all, which
/// shows as the empty text but is not one.
class Printable {
public:
    // NOLINTBEGIN(google-explicit-constructor): a builder takes a text or a number where it takes a `Printable`.
    Printable() = default;
    Printable(std::string text) : text_{std::move(text)}, given_{true} {}
    Printable(std::string_view text) : text_{text}, given_{true} {}
    Printable(const char* text) : text_{text}, given_{true} {}
    template <std::integral T>
    Printable(T number) : text_{std::to_string(number)}, given_{true} {}
    Printable(double number);
    // NOLINTEND(google-explicit-constructor)

    const std::string& str() const { return text_; }
    bool given() const { return given_; }

private:
    std::string text_;
    bool given_ = false;
};

}  // namespace tilepop
