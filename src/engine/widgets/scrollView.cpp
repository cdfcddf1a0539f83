/*
 * Moves a content group along one axis in answer to fingers, the wheel and calls. Touches shift
 * the content directly and add up their movement; the frame listener turns that into a speed, and
 * once the finger is gone it carries the content on with that speed until friction stops it. Timed
 * scrolls run as a tween instead, and starting one ends the free glide. Positions run from 0 at
 * the start down to the negative end position, and whatever lies outside that range is overshoot,
 * which a spring takes back.
 */
#include "engine/widgets/scrollView.hpp"

#include "engine/display/image.hpp"
#include "engine/engine.hpp"

#include <cmath>

namespace tilepop {
namespace {

constexpr Millis frictionStep{1000.0 / 60};
constexpr Millis springTime = 400ms;
constexpr Millis wheelTime = 120ms;
constexpr float wheelStep = 130;
constexpr float overscrollResistance = 0.5f;
/// What is left of the speed after each step beyond an end.
constexpr float overscrollFriction = 0.55f;
constexpr float slowestGlide = 0.02f;
constexpr float fastestGlide = 5;

/// Makes the content group, above a clear sheet that catches the touches between its children.
Group& addContent(Container& view) {
    view.add<Image>(Picture{}, view.size);
    Group& content = view.add();
    content.position(-view.size / 2);
    return content;
}

}  // namespace

ScrollView::ScrollView(Engine& engine, ScrollOptions options)
    : Container{options.size}, engine_{engine}, options_{std::move(options)}, content_{addContent(*this)} {
    onTouch = [this](const TouchEvent& event) { return touch(event); };
    engine_.events.listen<FrameEvent>(*this, [this](const FrameEvent& frame) { advance(frame.step); });
}

float ScrollView::scrollLength() const {
    if (length_) return *length_;
    const Rect box = content_.extent().value_or(Rect{});
    return along({box.right, box.bottom});
}

// Undoes the half size that `moveTo` takes off, as the group is placed from the view's centre.
float ScrollView::contentPosition() const {
    return along(content_.position() + size / 2);
}

// Ends any other motion first, so that two never pull at the content. The position is not limited
// to the ends. Without a time, the move and the callback both happen before this returns.
void ScrollView::scrollTo(float position, Millis time, Callback onComplete) {
    speed_ = 0;
    engine_.tweens.cancel(glide_);
    wheelTarget_.reset();
    if (time <= 0ms) {
        moveTo(position);
        return call(onComplete);
    }
    glide_ = engine_.tweens.run(
        *this, [this, from = contentPosition(), position](float share) { moveTo(from + (position - from) * share); },
        {.time = time, .easing = Easing::outQuad, .isProtected = true, .onComplete = std::move(onComplete)});
}

void ScrollView::takeFocus(const TouchEvent& event) {
    grab(event);
}

bool ScrollView::wheel(float notches) {
    // A finger on the content takes precedence, and the wheel's turn is swallowed.
    if (touchId_) return true;
    // Notches add up: a quick spin brings the next one long before the last has been scrolled.
    const float target = std::clamp(wheelTarget_.value_or(contentPosition()) + notches * wheelStep, endPosition(), 0.f);
    scrollTo(target, wheelTime, [this] { wheelTarget_.reset(); });
    // Set after `scrollTo`, which clears it. From 0, one notch of -1 aims at -130; a second one
    // that comes when the content is at -50 aims at -260, not at -180.
    wheelTarget_ = target;
    return true;
}

bool ScrollView::touch(const TouchEvent& event) {
    // A touch that has lost the focus no longer counts as held, so a new finger can take over.
    // While one is held, others are swallowed without effect.
    const bool held = touchId_ && engine_.input.hasFocus(*this, *touchId_);
    if (event.phase == TouchPhase::began && !held) {
        grab(event);
    } else if (touchId_ != event.id) {
        return true;
    } else if (event.isLast()) {
        letGo(event);
    } else {
        drag(event);
    }
    return true;
}

// Stops a running glide where it is, so the content can be caught in motion.
void ScrollView::grab(const TouchEvent& event) {
    engine_.input.focus(*this, event.id);
    engine_.tweens.cancel(glide_);
    wheelTarget_.reset();
    touchId_ = event.id;
    finger_ = along(contentToLocal(event.position));
    speed_ = dragged_ = 0;
    call(options_.listener, ScrollEvent{.phase = TouchPhase::began});
}

void ScrollView::drag(const TouchEvent& event) {
    const float finger = along(contentToLocal(event.position));
    const float movement = finger - std::exchange(finger_, finger);
    if (movement == 0) return;

    // Several movements may arrive within one frame; `advance` takes the sum and sets it back to
    // zero.
    dragged_ += movement;
    // Resistance depends on where the content was before this movement: beyond an end, 10 units of
    // finger move it by 5.
    moveTo(contentPosition() + movement * (overshoot() == 0 ? 1 : overscrollResistance));
    call(options_.listener, ScrollEvent{.phase = TouchPhase::moved, .direction = directionOf(movement)});
}

// The speed is left as the last frames made it, and the glide starts from it. Beyond an end, the
// spring sets it to zero instead.
void ScrollView::letGo(const TouchEvent& event) {
    touchId_.reset();
    call(options_.listener, ScrollEvent{.phase = event.phase});
    if (overshoot() != 0) springBack();
}

void ScrollView::advance(Millis step) {
    // The step is a divisor below.
    if (step <= 0ms) return;
    const auto elapsed = static_cast<float>(step.count());
    // From rest, 30 units in a step of 15 ms are 2 units a millisecond, and half of that, 1,
    // becomes the speed. Each frame without movement halves it again.
    if (touchId_) {
        // Averaged over a few frames: fingers report unevenly, and one that has come to rest must not fling.
        speed_ = std::clamp((speed_ + std::exchange(dragged_, 0) / elapsed) / 2, -fastestGlide, fastestGlide);
        return;
    }
    if (speed_ == 0) return;

    moveTo(contentPosition() + speed_ * elapsed);
    const float friction = overshoot() == 0 ? options_.friction : overscrollFriction;
    // The exponent makes the glide independent of the frame rate: a step of 1/30 s applies the
    // friction twice, 0.972 squared or about 0.945.
    speed_ *= std::pow(friction, static_cast<float>(step / frictionStep));
    if (std::abs(speed_) >= slowestGlide) return;
    speed_ = 0;
    // A glide may run past an end, where it slows quickly; the spring waits until it has nearly
    // stopped.
    if (overshoot() != 0) springBack();
}

// The listener is told after the spring has started, so a scroll that it begins itself replaces
// the spring.
void ScrollView::springBack() {
    const ScrollDirection direction = directionOf(overshoot());
    scrollTo(contentPosition() - overshoot(), springTime);
    call(options_.listener, ScrollEvent{.direction = direction, .limitReached = true});
}

void ScrollView::moveTo(float position) {
    (options_.axis == Axis::vertical ? content_.y : content_.x) = position - along(size / 2);
}

float ScrollView::endPosition() const {
    // Content shorter than the view ends at 0, where it also starts, so the range is never upside
    // down for the clamping.
    return std::min(0.f, along(size) - scrollLength());
}

float ScrollView::overshoot() const {
    const float position = contentPosition();
    // With a view of 400 and content of 1000 the end is -600: at -650 the overshoot is -50, at 20
    // it is 20, and in between it is exactly 0.
    return position - std::clamp(position, endPosition(), 0.f);
}

float ScrollView::along(Vec2 point) const {
    return options_.axis == Axis::vertical ? point.y : point.x;
}

ScrollDirection ScrollView::directionOf(float movement) const {
    // Vertical positions grow downwards, so a positive movement takes the content down, towards
    // its start.
    if (options_.axis == Axis::vertical) return movement > 0 ? ScrollDirection::down : ScrollDirection::up;
    return movement > 0 ? ScrollDirection::right : ScrollDirection::left;
}

}  // namespace tilepop
