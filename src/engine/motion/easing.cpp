/*
 * Computes the standard easing curves from eight "in" functions and three directions, and finds a
 * curve by its name. Both the index arithmetic in `ease` and the counting in `named` rely on the
 * enum, the families and the directions keeping the same order.
 */
#include "engine/motion/easing.hpp"

#include <array>
#include <cmath>
#include <string>

namespace tilepop {
namespace {

constexpr float pi = 3.14159265358979f;

float bounce(float t) {
    constexpr float gravity = 7.5625f;
    constexpr float span = 2.75f;
    const auto arc = [t](float middle, float floor) {
        return gravity * (t - middle / span) * (t - middle / span) + floor;
    };
    // Four pieces of one parabola, each shifted so that it meets the next at height 1: at t = 2 /
    // span the second gives 0.25 + 0.75.
    if (t < 1 / span) return arc(0, 0);
    if (t < 2 / span) return arc(1.5f, 0.75f);
    if (t < 2.5f / span) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// A family is given by its "in" curve; "out" is that curve turned round, and "inOut" is one after the other.
struct Family {
    std::string_view name;
    float (*in)(float);
};

// In the order of `Easing::Standard`.
constexpr std::array<Family, 8> families{{
    {"Sine", [](float t) { return 1 - std::cos(t * pi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"Elastic", [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * pi / 0.3f); }},
    {"Bounce", [](float t) { return 1 - bounce(1 - t); }},
}};

constexpr std::array<std::string_view, 3> directions{"in", "out", "inOut"};

}  // namespace

float ease(Easing::Standard curve, float time) {
    // Pins the ends, which some formulas miss: the "in" curve of Expo gives 2^-10 at 0.
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    // Must come before the index, which would wrap below zero for linear.
    if (curve == Easing::linear) return time;

    // For outBack, 17 - 1 = 16: 16 / 3 picks family 5, Back, and 16 % 3 = 1 picks "out".
    const std::size_t index = curve - Easing::inSine;
    const auto in = families[index / directions.size()].in;
    switch (index % directions.size()) {
        case 0: return in(time);
        case 1: return 1 - in(1 - time);
        // Each half runs at double speed and half height: inOutQuad gives 0.125 at 0.25 and 0.875
        // at 0.75.
        default: return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

std::optional<Easing::Standard> Easing::named(std::string_view name) {
    if (name == "linear") return linear;
    int curve = inSine;
    for (const Family& family : families) {
        for (const std::string_view direction : directions) {
            if (name == std::string{direction}.append(family.name)) return static_cast<Standard>(curve);
            ++curve;
        }
    }
    return std::nullopt;
}

float Easing::operator()(float time) const {
    // A custom curve gets the time as it is, without the pinned ends.
    return custom_ ? custom_(time) : ease(standard_, time);
}

}  // namespace tilepop
