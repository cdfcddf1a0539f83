#pragma once

namespace tilepop {

/// Channels from 0 to 1, not premultiplied. The default, white, leaves a picture as it is.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color bytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr bool operator==(Color, Color) = default;
};

/// The colour that lies `share` of the way between two.
constexpr Color blend(Color from, Color to, float share) {
    const auto channel = [share](float x, float y) { return x + (y - x) * share; };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

/// What a shape is tinted with: one colour, or a gradient from its top to its bottom.
struct Fill {
    Color top;
    Color bottom;

    constexpr Fill() = default;
    constexpr Fill(Color color) : top{color}, bottom{color} {}  // NOLINT(google-explicit-constructor): a plain colour
    constexpr Fill(Color from, Color to) : top{from}, bottom{to} {}

    friend constexpr bool operator==(const Fill&, const Fill&) = default;
};

enum class Blend { normal, add, multiply, screen };

}  // namespace tilepop
