#pragma once

#include <chrono>
#include <cstdint>

namespace tilepop {

using namespace std::chrono_literals;

/// A span of game time. It has a fraction, so that `0.3 * time` and a frame of 1/60 s need no cast.
using Millis = std::chrono::duration<double, std::milli>;
using Seconds = std::chrono::duration<double>;

/// A moment of the wall clock, in whole seconds since 1970: the form that save files and the server use.
using EpochSeconds = std::int64_t;

}  // namespace tilepop
