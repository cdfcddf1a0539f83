/*
 * Prepares the log, the device and the system bars before the rest of the game is built.
 */
#include "app/boot.hpp"

#include "app/config.hpp"
#include "engine/engine.hpp"

namespace tilepop {
namespace {

// `true` silences a level, so the debug lines in the constructor below stay out of the log.
constexpr umbo::Mute onlyWarningsAndErrors{.d = true, .i = true, .w = false, .e = false, .print = true};

}  // namespace

// The mute is set while `logger` is initialised, and so before `device` is built with the log.
Boot::Boot(Engine& engine)
    : log{engine.system},
      logger{log.setMute(onlyWarningsAndErrors).px("main")},
      device{engine, log},
      system_{engine.system} {
    system_.hideStatusBar();
    device.storage(config::fbAppId, config::appName);
    logger.debug("browser", device.browser(), device.browserID());
    logger.debug("os", device.osID());
    logger.debug("platform", device.platformID());
    logger.debug("build", device.buildVersion().value_or("n/a"));
    enterImmersiveMode();
}

void Boot::enterImmersiveMode() {
    if (device.platform("android")) system_.systemBars(SystemBars::immersiveSticky);
}

}  // namespace tilepop
