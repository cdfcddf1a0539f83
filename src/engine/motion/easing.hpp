#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string_view>

namespace tilepop {

/// A curve from the share of the time gone by (0 to 1) to the share of the change made.
class Easing {
public:
    // clang-format off
    enum Standard {
        linear,
        inSine, outSine, inOutSine,
        inQuad, outQuad, inOutQuad,
        inCubic, outCubic, inOutCubic,
        inQuart, outQuart, inOutQuart,
        inExpo, outExpo, inOutExpo,
        inBack, outBack, inOutBack,
        inElastic, outElastic, inOutElastic,
        inBounce, outBounce, inOutBounce,
    };
    // clang-format on

    // NOLINTBEGIN(google-explicit-constructor): options say `.easing = Easing::outBack` or give a lambda.
    Easing(Standard standard = linear) : standard_{standard} {}

    /// A curve of the caller's own. It need not end at 1: a tween stops wherever its curve does.
    template <std::invocable<float> Curve>
    requires(!std::same_as<Curve, Easing>) Easing(Curve curve) : custom_{std::move(curve)} {}
    // NOLINTEND(google-explicit-constructor)

    /// The standard curve of a name such as "outBack".
    static std::optional<Standard> named(std::string_view name);

    float operator()(float time) const;

private:
    Standard standard_ = linear;
    std::function<float(float)> custom_;
};

float ease(Easing::Standard curve, float time);

}  // namespace tilepop
