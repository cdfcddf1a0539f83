#pragma once

#include "engine/display/container.hpp"
#include "engine/motion/tweens.hpp"

namespace tilepop {

class Engine;

enum class Axis { horizontal, vertical };

/// The way the content moves.
enum class ScrollDirection { up, down, left, right };

struct ScrollEvent {
    /// The phase of the finger; nothing for a report of `limitReached`.
    std::optional<TouchPhase> phase;
    std::optional<ScrollDirection> direction;
    /// The content was let go beyond an end, or ran into one, and is about to spring back.
    bool limitReached = false;
};

struct ScrollOptions {
    Vec2 size;
    Axis axis = Axis::vertical;
    /// The share of its speed that the content keeps from one sixtieth of a second to the next.
    float friction = 0.972f;
    std::function<void(const ScrollEvent&)> listener;
};

/// A window onto content that is dragged along one axis, glides on and springs back from its ends. Like any container
/// it is placed by its centre; the origin of `content` is its top left corner.
class ScrollView : public Container {
public:
    ScrollView(Engine& engine, ScrollOptions options);

    Group& content() const { return content_; }

    /// The length of the content along the axis; until it is set, the content reaches as far as its children do.
    void scrollLength(float length) { length_ = length; }
    float scrollLength() const;

    /// 0 at the start of the content, negative further on.
    float contentPosition() const;
    void scrollTo(float position, Millis time = 0ms, Callback onComplete = {});
    void scrollToEnd(Millis time = 0ms) { scrollTo(endPosition(), time); }

    /// Takes over a touch that began on something inside it, and scrolls with it from here on.
    void takeFocus(const TouchEvent& event);

    bool wheel(float notches) override;

private:
    bool touch(const TouchEvent& event);
    void grab(const TouchEvent& event);
    void drag(const TouchEvent& event);
    void letGo(const TouchEvent& event);
    void advance(Millis step);
    void springBack();
    void moveTo(float position);
    float endPosition() const;
    float overshoot() const;
    float along(Vec2 contentPoint) const;
    ScrollDirection directionOf(float movement) const;

    Engine& engine_;
    ScrollOptions options_;
    Group& content_;
    std::optional<float> length_;
    std::optional<int> touchId_;
    float finger_ = 0;
    float dragged_ = 0;  // Since the last frame.
    float speed_ = 0;    // Units a millisecond.
    TweenId glide_{};
    std::optional<float> wheelTarget_;  // While the wheel's glide is under way.
};

}  // namespace tilepop
