/*
 * Builds, applies and inverts the affine maps that relate one coordinate space to another.
 */
#include "engine/geometry.hpp"

#include <cmath>

namespace tilepop {

float Vec2::length() const {
    return std::sqrt(x * x + y * y);
}

Transform Transform::place(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(degrees * radiansPerDegree);
    const float cosine = std::cos(degrees * radiansPerDegree);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 half = rect.size() / 2;
    // Absolute values give the farthest corner on each axis: a 4 by 2 rectangle turned 90 degrees
    // has half {2, 1} and reach {1, 2}, so its bounds are 2 by 4.
    const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
    return Rect::at(apply(rect.centre()) - reach, reach * 2);
}

std::optional<Transform> Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Besides zero, this turns down NaN, infinite and subnormal determinants, which would spoil
    // the division.
    if (!std::isnormal(determinant)) return std::nullopt;
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // Needs the inverted axes first, since the inverse must take the old origin back to zero.
    result.origin = -result.applyToOffset(origin);
    return result;
}

}  // namespace tilepop
