#pragma once

#include "engine/time.hpp"

namespace tilepop {

class Clock {
public:
    virtual ~Clock() = default;

    /// The time since the application started; it never runs backwards.
    virtual Millis elapsed() const = 0;

    /// The wall clock, which the player may set to anything.
    virtual EpochSeconds now() const = 0;
};

}  // namespace tilepop
