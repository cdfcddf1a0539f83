#pragma once

#include "umbo/device.hpp"
#include "umbo/log.hpp"

namespace tilepop {

/// The first step of the start-up: it clears the screen of the system's bars, and sets up the log and the device.
class Boot {
public:
    umbo::Log log;
    const umbo::Logger logger;
    umbo::Device device;

    explicit Boot(Engine& engine);

    /// Android brings its bars back whenever the game is left.
    void enterImmersiveMode();

private:
    System& system_;
};

}  // namespace tilepop
