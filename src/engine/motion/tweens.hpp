#pragma once

#include "engine/geometry.hpp"
#include "engine/lifetime.hpp"
#include "engine/motion/easing.hpp"
#include "engine/time.hpp"

#include <array>
#include <string>
#include <vector>

namespace tilepop {

class Node;

/// Values for some properties of a display object.
struct Props {
    std::optional<float> x;
    std::optional<float> y;
    std::optional<Vec2> position;  ///< Both `x` and `y`.
    std::optional<float> scale;    ///< Both `xScale` and `yScale`.
    std::optional<float> xScale;
    std::optional<float> yScale;
    std::optional<float> rotation;
    std::optional<float> alpha;
    std::optional<float> width;                  ///< Of an image or a container.
    std::optional<float> height;                 ///< Of an image or a container.
    std::optional<std::array<Vec2, 4>> corners;  ///< Of an image.

    /// What `node` has now for the properties named here.
    Props currentOn(Node& node) const;
    void applyTo(Node& node) const;
};

struct TweenOptions {
    Millis time = 500ms;
    Millis delay = 0ms;
    Easing easing;
    std::string tag;
    /// `cancelAll` leaves a protected tween alone.
    bool isProtected = false;
    /// A tween belongs to the object it moves and silently goes with it. With another owner it goes with that owner
    /// instead: should the object be removed first, the tween runs out its time unseen and still completes.
    const Owner* owner = nullptr;
    Callback onStart;
    Callback onComplete;
    Callback onCancel;
};

/// Names a tween for cancelling it; the default names none.
enum class TweenId : std::uint64_t {};

/// Moves properties of display objects over time. A tween reads its start values when its delay is over; where two
/// move the same property, the later one wins.
class Tweens {
public:
    Tweens();
    ~Tweens();

    TweenId to(Node& node, const Props& target, TweenOptions options = {});
    /// Sets the given values at once and moves back to those the object had.
    TweenId from(Node& node, const Props& start, TweenOptions options = {});
    /// Moves by the given offsets.
    TweenId by(Node& node, const Props& offsets, TweenOptions options = {});
    /// Moves anything else: `apply` is given the eased share of the way in every frame.
    TweenId run(const Owner& owner, std::function<void(float share)> apply, TweenOptions options = {});

    /// A cancelled tween stops where it is and calls `onCancel` instead of `onComplete`.
    void cancel(TweenId id);
    void cancel(const Node& node);
    void cancelTag(std::string_view tag);
    void cancelAll();

    std::size_t count() const;

    /// The engine calls these once a frame: first, before anything can start a tween, it sets the time they count from.
    void setTime(Millis now) { now_ = now; }
    void advance();

private:
    struct Tween;

    Tween& add(const Owner& owner, TweenOptions options);
    Tween& add(Node& node, const Props& props, TweenOptions options);
    void cancelIf(const std::function<bool(const Tween&)>& matches);

    std::vector<std::unique_ptr<Tween>> tweens_;  // Boxed: a callback may start new ones.
    Millis now_{};
    std::uint64_t lastId_ = 0;
};

}  // namespace tilepop
