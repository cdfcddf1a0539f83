/*
 * Builds easing curves and runs them on nodes as tweens. `shake` and `sway` differ in their curve
 * and share `wobble`, which restores the node afterwards. `throwObject` starts parallel tweens
 * that report to one shared counter, and the last to finish tidies up; `throwAndRemove` hangs the
 * node's removal on that moment.
 */
#include "utils/animation.hpp"

#include "engine/engine.hpp"

#include <cmath>

namespace tilepop {
namespace {

constexpr float throwSpin = 735;
constexpr double throwFadeShare = 0.3;

void wobble(Tweens& tweens, Node& node, const Props& deltas, TweenOptions options, Callback onDone) {
    // Must come before the rest state is read: cancelling an earlier wobble puts the node back,
    // whereas reading first would record a pose in mid-tremble as the one to return to.
    tweens.cancel(node);
    options.onComplete = [object = Handle{node}, rest = deltas.currentOn(node), onDone = std::move(onDone)] {
        if (object) rest.applyTo(*object);
        call(onDone);
    };
    options.onCancel = options.onComplete;
    tweens.by(node, deltas, std::move(options));
}

}  // namespace

Easing getShakeEasing(float count) {
    return [count](float time) {
        const float phase = time * count;
        // The weights add up to 1, so the swing stays within the given deltas, and the factor
        // below brings it to 0 at time 1.
        const float tremble =
            0.5f * std::sin(3.77f * phase) + 0.25f * std::cos(4.345f * phase) + 0.25f * std::sin(2.179f * phase);
        return tremble * (1 - time);
    };
}

Easing getFallingEasing(float drop) {
    return [drop](float time) {
        const float fromMiddle = time - 0.5f;
        // The curve is 0 at time 0, 1 at 0.5 and `-drop` at 1: with a drop of 1 the last value is
        // 1 - 6 * 0.25 - 0.5 = -1.
        return 1 - (4 + 2 * drop) * fromMiddle * fromMiddle - drop * fromMiddle;
    };
}

void shake(Tweens& tweens, Node& node, float count, Millis time, const Props& deltas, Callback onDone,
           const Owner* owner) {
    const Easing easing = getShakeEasing(std::max(count, 1.f));
    wobble(tweens, node, deltas, {.time = time, .easing = easing, .owner = owner}, std::move(onDone));
}

void sway(Tweens& tweens, Node& node, Millis time, const Props& deltas, Callback onDone, const Owner* owner) {
    wobble(tweens, node, deltas, {.time = time, .easing = standartFallingEasing(), .owner = owner}, std::move(onDone));
}

void pulse(Tweens& tweens, Node& node) {
    const auto settle = [&tweens, &node] {
        tweens.to(node, {.scale = 1}, {.time = 150ms, .easing = Easing::inOutQuad});
    };
    tweens.to(node, {.scale = 1.2f}, {.time = 200ms, .easing = Easing::outExpo, .onComplete = settle});
}

void throwObject(Engine& engine, Node& node, ThrowOptions options) {
    const int dir = options.dir ? *options.dir : engine.decor.pick(std::array{-1, 1});
    const float dx = options.dx ? *options.dx : Number{engine.decor.range(50, 125)};
    const float startY = node.y;

    // The callback is copied into each tween, so the number of parts still running sits behind a
    // shared pointer. Height and scale are reset at the end, but `x` is left where the throw took
    // it.
    const Callback partEnded = [object = Handle{node}, startY, dir, onComplete = std::move(options.onComplete),
                                partsLeft = std::make_shared<int>(options.disappear ? 3 : 2)] {
        if (--*partsLeft > 0) return;
        if (object) Props{.y = startY, .scale = 1}.applyTo(*object);
        call(onComplete, dir);
    };
    // The delay makes a shorter part end together with the others: with a share of 0.3 of 600 ms,
    // the fade waits 420 ms and runs for 180 ms.
    const auto part = [&](const Props& target, const Easing& easing, double share = 1) {
        engine.tweens.to(node, target,
                         {.time = share * options.time,
                          .delay = (1 - share) * options.time,
                          .easing = easing,
                          .owner = options.owner,
                          .onComplete = partEnded});
    };

    if (options.disappear) part({.alpha = 0}, Easing::inQuad, throwFadeShare);
    // The target is the height of the arc, not the landing point: with `dy` 150 and a relative
    // drop of 1, the node ends 150 below its start.
    part({.y = startY - options.dy}, getFallingEasing(options.relativeDrop));
    part({.x = node.x + dir * dx,
          .xScale = options.xScale,
          .yScale = options.yScale,
          .rotation = options.rotation.value_or(dir * throwSpin)},
         options.transition);
}

void throwAndRemove(Engine& engine, Node& node, ThrowOptions options, Group* group) {
    if (group) group->insert(node);
    node.visible = true;
    options.disappear = true;
    // Replaces any `onComplete` that the caller put into the options.
    options.onComplete = [remove = node.killer()](int) { remove(); };
    throwObject(engine, node, std::move(options));
}

}  // namespace tilepop
