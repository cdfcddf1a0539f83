#pragma once

#include "engine/motion/tweens.hpp"
#include "utils/values.hpp"

namespace tilepop {

class Engine;
class Group;

/// Trembles `count` times as fast as the plain curve, dying down to nothing.
Easing getShakeEasing(float count);
/// A parabola that goes out by the whole change and ends `drop` changes beyond its start, on the other side.
Easing getFallingEasing(float drop = 0);
inline Easing standartFallingEasing() {
    return getFallingEasing();
}

/// Cancels the object's tweens and makes it tremble by `deltas`. At the end, or when cancelled, the object is put back
/// exactly as it was and `onDone` runs. With an `owner`, `onDone` runs even if the object is removed meanwhile.
void shake(Tweens& tweens, Node& node, float count, Millis time, const Props& deltas, Callback onDone = {},
           const Owner* owner = nullptr);
/// The same, going out by `deltas` and back once.
void sway(Tweens& tweens, Node& node, Millis time, const Props& deltas, Callback onDone = {},
          const Owner* owner = nullptr);

/// Swells the object for a moment, and ends at a scale of 1.
void pulse(Tweens& tweens, Node& node);

struct ThrowOptions {
    Millis time = 600ms;
    std::optional<int> dir;    ///< -1 or 1; by default either.
    std::optional<Number> dx;  ///< How far it goes in that direction; by default from 50 to 125.
    Number dy = 150;           ///< The height of the arc.
    Number relativeDrop = 0;   ///< How far below its start it comes down, in heights of the arc.
    Number xScale = 1.5;
    Number yScale = 1.5;
    std::optional<Number> rotation;  ///< By default two turns and a bit, the way it flies.
    Easing transition = Easing::outQuad;
    bool disappear = false;
    const Owner* owner = nullptr;  ///< As for a tween.
    std::function<void(int dir)> onComplete;
};

/// Throws the object in an arc. When it has come down it is put back at its old height, with a scale of 1.
void throwObject(Engine& engine, Node& node, ThrowOptions options = {});
/// Moves the object into `group` if there is one, shows it, throws it while it fades, and removes it.
void throwAndRemove(Engine& engine, Node& node, ThrowOptions options = {}, Group* group = nullptr);

}  // namespace tilepop
