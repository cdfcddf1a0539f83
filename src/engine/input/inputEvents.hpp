#pragma once

#include "engine/geometry.hpp"

#include <string>

namespace tilepop {

enum class TouchPhase { began, moved, ended, cancelled };

/// One step of a finger or of the mouse with its button held. Positions are content coordinates.
struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    Vec2 position;
    Vec2 start;  ///< Where the touch began.
    int id = 0;

    bool isLast() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

enum class Key { back, escape, enter, backspace, erase, left, right, home, end, other };
enum class KeyPhase { down, up };

/// A global event, unless the text field that has the keyboard takes it.
struct KeyEvent {
    Key key = Key::other;
    KeyPhase phase = KeyPhase::down;
};

/// Typed or pasted UTF-8 text.
struct TextEvent {
    std::string text;
};

}  // namespace tilepop
