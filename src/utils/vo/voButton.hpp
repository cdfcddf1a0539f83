#pragma once

#include "utils/vo/voGroup.hpp"

namespace tilepop {

class Input;
class VoButton;

using VoButtonCallback = std::function<void(VoButton&)>;

struct VoButtonHandlers {
    VoButtonCallback press;
    VoButtonCallback enable;
    VoButtonCallback disable;
    VoButtonCallback select;
    /// Returns true to keep a moving touch, wherever it goes.
    std::function<bool(VoButton&, const TouchEvent&)> move;
};

/// A group whose children are its look. It is selected while a finger is down on it.
class VoButton : public VoGroup {
public:
    enum class State { enabled, disabled, selected };

    VoButtonHandlers on;

    VoButton(Input& input, VoButtonHandlers handlers);

    State state() const { return state_.value_or(State::enabled); }
    /// Runs the state's handler, unless it is in that state already.
    void set(State state);

    bool enabled() const { return state_ != State::disabled; }
    void enabled(bool flag) { set(flag ? State::enabled : State::disabled); }
    void enable() { enabled(true); }
    void disable() { enabled(false); }

private:
    bool touch(const TouchEvent& event);
    bool follow(const TouchEvent& event);
    void letGo(const TouchEvent& event);

    Input& input_;
    std::optional<State> state_;
};

}  // namespace tilepop
