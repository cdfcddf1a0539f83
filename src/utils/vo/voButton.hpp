#pragma once

#include "utils/vo/voGroup.hpp"

#include <concepts>
#include <functional>
#include <type_traits>

namespace tilepop {

class Input;
class VoButton;

/// A handler takes the button, and the touch if it wants it.
template <class F>
concept VoButtonHandler = std::invocable<F&, VoButton&, const TouchEvent*> || std::invocable<F&, VoButton&>;

/// What a button calls when its state changes or a touch moves it. It is given the touch, none when code changed the
/// state; it may answer, and without an answer it answers false.
class VoButtonCallback {
public:
    VoButtonCallback() = default;

    // NOLINTBEGIN(google-explicit-constructor): a lambda stands where a handler is given.
    template <VoButtonHandler F>
    VoButtonCallback(F handler)
        : call_{[handler = std::move(handler)](VoButton& button, const TouchEvent* touch) mutable {
              if constexpr (std::invocable<F&, VoButton&, const TouchEvent*>) {
                  return answer(handler, button, touch);
              } else {
                  return answer(handler, button);
              }
          }} {}
    // NOLINTEND(google-explicit-constructor)

    explicit operator bool() const { return static_cast<bool>(call_); }
    bool operator()(VoButton& button, const TouchEvent* touch = nullptr) const { return call_(button, touch); }

private:
    template <class F, class... Arguments>
    static bool answer(F& handler, Arguments&... arguments) {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, Arguments&...>>) {
            handler(arguments...);
            return false;
        } else {
            return static_cast<bool>(handler(arguments...));
        }
    }

    std::function<bool(VoButton&, const TouchEvent*)> call_;
};

struct VoButtonHandlers {
    VoButtonCallback press;
    VoButtonCallback enable;
    VoButtonCallback disable;
    VoButtonCallback select;
    /// Answers true to keep a moving touch, wherever it goes.
    VoButtonCallback move;
};

/// A group whose children are its look. It is selected while a finger is down on it.
class VoButton : public VoGroup {
public:
    enum class State { enabled, disabled, selected };
    /// The states, and what happens to the button without changing its state.
    enum class Event { enabled, disabled, selected, pressed, moved };

    VoButtonHandlers on;

    VoButton(Input& input, VoButtonHandlers handlers);

    State state() const { return state_.value_or(State::enabled); }
    /// Calls the handler of `event`, and gives its answer; false when there is none.
    bool fire(Event event, const TouchEvent* touch = nullptr);
    /// Enters the state and gives the answer of its handler, unless it is in that state already: then it answers false.
    bool set(State state, const TouchEvent* touch = nullptr);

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
