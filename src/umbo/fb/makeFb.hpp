#pragma once

#include "umbo/fb.hpp"

namespace tilepop {
class Engine;
}

namespace tilepop::umbo {

class Device;
class Log;

/// The social adapter's body for this device.
std::unique_ptr<Fb> makeFb(Engine& engine, Device& device, Log& log);

}  // namespace tilepop::umbo
