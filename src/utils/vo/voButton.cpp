/*
 * Turns touches into button states and handler calls. A touch that begins selects the button and
 * takes the focus; its moves go through `follow`, and its end fires `pressed`. State changes go
 * through `set`, which calls a handler only when the state differs. `letGo` ends a touch by any
 * route, a scroll view taking over included.
 */
#include "utils/vo/voButton.hpp"

#include "engine/input/input.hpp"
#include "engine/widgets/scrollView.hpp"
#include "utils/ui/button.hpp"

#include <limits>

namespace tilepop {
namespace {

// A finger that travels less than this keeps the button selected, so a slightly shaky tap still
// presses.
constexpr float scrollThreshold = 10;
constexpr int anyDepth = std::numeric_limits<int>::max();

}  // namespace

VoButton::VoButton(Input& input, VoButtonHandlers handlers) : on{std::move(handlers)}, input_{input} {
    // The callback holds `this`, so the button must stay at its address.
    onTouch = [this](const TouchEvent& event) { return touch(event); };
}

bool VoButton::fire(Event event, const TouchEvent* touch) {
    const VoButtonCallback* handler = nullptr;
    switch (event) {
        case Event::enabled: handler = &on.enable; break;
        case Event::disabled: handler = &on.disable; break;
        case Event::selected: handler = &on.select; break;
        case Event::pressed: handler = &on.press; break;
        case Event::moved: handler = &on.move; break;
    }
    // A handler may replace itself, or remove the button, while it runs.
    const VoButtonCallback running = *handler;
    return running && running(*this, touch);
}

bool VoButton::set(State state, const TouchEvent* touch) {
    if (state_ == state) return false;
    // Stored before the handler runs, so the handler sees the new state, and setting the same
    // state again from within it does nothing.
    state_ = state;
    switch (state) {
        case State::enabled: return fire(Event::enabled, touch);
        case State::disabled: return fire(Event::disabled, touch);
        case State::selected: return fire(Event::selected, touch);
    }
    return false;
}

bool VoButton::touch(const TouchEvent& event) {
    if (!enabled()) return false;
    if (event.phase == TouchPhase::began) {
        set(State::selected, &event);
        input_.focus(*this, event.id);
        return true;
    }
    // Passes over the rest of a touch that was let go, or whose button was disabled meanwhile.
    if (state_ != State::selected) return false;
    if (event.phase == TouchPhase::moved) return follow(event);

    const bool pressed = event.phase == TouchPhase::ended;
    // The handler runs while the button is still selected; if it disables the button, `letGo`
    // leaves it disabled. A touch that stops without ending normally fires no press.
    if (pressed) fire(Event::pressed, &event);
    letGo(event);
    return pressed;
}

bool VoButton::follow(const TouchEvent& event) {
    if (fire(Event::moved, &event) || travel(event) < scrollThreshold) return true;
    ScrollView* view = enclosingScrollView(*this, anyDepth);
    // Without a scroll view around it, the button keeps the touch as long as the finger is within
    // its bounds. With one, distance alone decides.
    if (!view && contentBounds().contains(event.position)) return true;
    // The focus is released before the view takes it, so that the view's claim comes last.
    letGo(event);
    if (view) view->takeFocus(event);
    return false;
}

void VoButton::letGo(const TouchEvent& event) {
    if (enabled()) set(State::enabled, &event);
    input_.releaseFocus(event.id);
}

}  // namespace tilepop
