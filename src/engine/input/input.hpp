#pragma once

#include "engine/input/inputEvents.hpp"
#include "engine/lifetime.hpp"

#include <map>

namespace tilepop {

class Events;
class Node;
class Stage;
class System;

/// Takes the keyboard while it has the focus.
class Typist {
public:
    virtual ~Typist() = default;

    virtual void type(const TextEvent& event) = 0;
    /// False leaves the key to the rest of the game.
    virtual bool key(const KeyEvent& event) = 0;
};

/// Routes what the player does. A touch is offered to each shape under it from the top down, and after each shape to
/// the groups it lies in, until a handler returns true.
class Input {
public:
    Input(Stage& stage, Events& events, System& system) : stage_{stage}, events_{events}, system_{system} {}

    /// Sends the rest of a touch to `node` alone, wherever the finger goes. The focus ends with the touch.
    void focus(Node& node, int touchId);
    void releaseFocus(int touchId);
    bool hasFocus(const Node& node, int touchId) const;

    /// Gives the keyboard to `typist` until it is released or `owner` is gone.
    void focusKeyboard(Typist& typist, const Owner& owner);
    /// Does nothing unless `typist` has the keyboard.
    void releaseKeyboard(const Typist& typist);
    bool hasKeyboard(const Typist& typist) const { return &typist == currentTypist(); }

    // What the host reports, in content coordinates.
    void touch(TouchPhase phase, Vec2 position, int touchId = 0);
    /// Positive notches scroll towards the top.
    void wheel(Vec2 position, float notches);
    void key(const KeyEvent& event);
    void type(const TextEvent& event);
    void cancelTouches();

    /// Puts the keyboard away when its holder is gone. The engine calls it once a frame.
    void advance();

private:
    struct Touch {
        Vec2 start;
        Vec2 position;
        Handle<Node> focus;
        bool hadFocus = false;
    };

    bool offer(Vec2 position, const std::function<bool(Node&)>& takes);
    Typist* currentTypist() const { return typistOwner_.alive() ? typist_ : nullptr; }

    Stage& stage_;
    Events& events_;
    System& system_;
    std::map<int, Touch> touches_;
    Typist* typist_ = nullptr;
    Watch typistOwner_;
};

}  // namespace tilepop
