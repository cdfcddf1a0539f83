#pragma once

#include "engine/geometry.hpp"

#include <stdexcept>
#include <string>
#include <string_view>

namespace tilepop::drive {

/// Thrown by a command that cannot be done; its text is the answer's `error`.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What follows a command's name, taken from the left. Whatever is not as asked for throws a `CommandError`.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_{line} {}

    std::string_view word();
    double number();
    Vec2 point();
    /// All that is left, blanks included.
    std::string text();

private:
    std::string_view rest_;
};

}  // namespace tilepop::drive
