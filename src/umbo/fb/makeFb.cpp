/*
 * Picks the social adapter by what the engine and the device offer, from the most specific case to
 * a plain Fb, so that callers get an object in each case.
 */
#include "umbo/fb/makeFb.hpp"

#include "engine/engine.hpp"
#include "umbo/device.hpp"
#include "umbo/fb/desktopFb.hpp"
#include "umbo/fb/pageFb.hpp"
#include "umbo/fb/phoneFb.hpp"

namespace tilepop::umbo {

std::unique_ptr<Fb> makeFb(Engine& engine, Device& device, Log& log) {
    if (PageScripts* page = engine.system.page()) return std::make_unique<PageFb>(engine, log, *page);

    const Services& services = engine.services;
    // Tested before the platform, since a simulator may carry a phone's platform name.
    if (device.isSimulator() && services.webViews) return std::make_unique<DesktopFb>(engine, log, *services.webViews);

    const bool phone = device.platform("android") || device.platform("amazon") || device.platform("ios");
    if (phone && services.social && services.webViews) {
        return std::make_unique<PhoneFb>(engine, log, *services.webViews, *services.social, device);
    }
    return std::make_unique<Fb>();
}

}  // namespace tilepop::umbo
