#pragma once

#include "engine/geometry.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace tilepop {
class Engine;
}

namespace tilepop::drive {

/// A text or a picture that is on the screen.
struct Seen {
    enum class Kind { text, image };

    Kind kind;
    std::string name;  ///< The text, or the path that the picture was asked for by.
    Rect bounds;
    Rect shown;  ///< The part of `bounds` that no container and no edge of the screen cuts off.

    /// A text equal to `wanted`, or a picture whose path ends in it.
    bool matches(std::string_view wanted) const { return kind == Kind::text ? name == wanted : name.ends_with(wanted); }
};

/// What is on the screen, from the bottom to the top, in content coordinates. A text counts once with the copies that
/// make its shadow or outline.
std::vector<Seen> lookAt(const Engine& engine);

}  // namespace tilepop::drive
