#pragma once

#include <algorithm>
#include <concepts>
#include <optional>

namespace tilepop {

inline constexpr float radiansPerDegree = 3.14159265358979f / 180;

/// A point, an offset or a size. The vertical axis points down.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;

    /// Takes any mix of number types, since layouts are full of whole-number arithmetic.
    template <std::convertible_to<float> X, std::convertible_to<float> Y>
    constexpr Vec2(X atX, Y atY) : x{static_cast<float>(atX)}, y{static_cast<float>(atY)} {}

    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;

    float length() const;
};

/// An upright rectangle by its edges.
struct Rect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Rect at(Vec2 corner, Vec2 size) {
        return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
    }

    constexpr float width() const { return right - left; }
    constexpr float height() const { return bottom - top; }
    constexpr Vec2 size() const { return {width(), height()}; }
    constexpr Vec2 corner() const { return {left, top}; }
    constexpr Vec2 centre() const { return pointAt({0.5f, 0.5f}); }

    /// The point at the given shares of the width and the height: {0, 0} is the top left corner.
    constexpr Vec2 pointAt(Vec2 shares) const { return corner() + size() * shares; }

    /// The edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }

    constexpr Rect united(const Rect& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    /// Empty, with no width or no height, when the two do not meet.
    constexpr Rect intersected(const Rect& other) const {
        const float x = std::max(left, other.left);
        const float y = std::max(top, other.top);
        return {x, y, std::max(x, std::min(right, other.right)), std::max(y, std::min(bottom, other.bottom))};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise, then moves.
    static Transform place(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 apply(Vec2 point) const { return applyToOffset(point) + origin; }
    constexpr Vec2 applyToOffset(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }

    /// The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;

    /// Nothing when the map flattens the plane, as a scale of 0 does.
    std::optional<Transform> inverse() const;

    /// `outer * inner` applies `inner` first.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.applyToOffset(inner.xAxis), outer.applyToOffset(inner.yAxis), outer.apply(inner.origin)};
    }
};

}  // namespace tilepop
