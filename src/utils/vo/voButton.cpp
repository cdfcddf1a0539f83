#include "utils/vo/voButton.hpp"

#include "engine/input/input.hpp"
#include "engine/widgets/scrollView.hpp"
#include "utils/ui/button.hpp"

#include <limits>

namespace tilepop {
namespace {

constexpr float scrollThreshold = 10;
constexpr int anyDepth = std::numeric_limits<int>::max();

}  // namespace

VoButton::VoButton(Input& input, VoButtonHandlers handlers) : on{std::move(handlers)}, input_{input} {
    onTouch = [this](const TouchEvent& event) { return touch(event); };
}

void VoButton::set(State state) {
    if (state_ == state) return;
    state_ = state;
    switch (state) {
        case State::enabled: return call(on.enable, *this);
        case State::disabled: return call(on.disable, *this);
        case State::selected: return call(on.select, *this);
    }
}

bool VoButton::touch(const TouchEvent& event) {
    if (!enabled()) return false;
    if (event.phase == TouchPhase::began) {
        set(State::selected);
        input_.focus(*this, event.id);
        return true;
    }
    if (state_ != State::selected) return false;
    if (event.phase == TouchPhase::moved) return follow(event);

    const bool pressed = event.phase == TouchPhase::ended;
    if (pressed) call(on.press, *this);
    letGo(event);
    return pressed;
}

bool VoButton::follow(const TouchEvent& event) {
    if ((on.move && on.move(*this, event)) || travel(event) < scrollThreshold) return true;
    ScrollView* view = enclosingScrollView(*this, anyDepth);
    if (!view && contentBounds().contains(event.position)) return true;
    letGo(event);
    if (view) view->takeFocus(event);
    return false;
}

void VoButton::letGo(const TouchEvent& event) {
    if (enabled()) set(State::enabled);
    input_.releaseFocus(event.id);
}

}  // namespace tilepop
