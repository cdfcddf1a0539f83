/*
 * Gathers notifications in a map by id and hands them to the scheduler when the game is suspended
 * or exits. Other application events cancel the schedule and empty the map, so whatever should be
 * shown has to be set anew before the next suspend.
 */
#include "umbo/phoneNotifications.hpp"

#include "engine/engine.hpp"
#include "engine/ports/notificationScheduler.hpp"
#include "umbo/device.hpp"

namespace tilepop::umbo {

void PhoneNotifications::clear() {
    scheduler_.cancelAll();
    pending_.clear();
}

void PhoneNotifications::handle(AppEvent event, JsonView overrides) {
    if (event == AppEvent::suspend || event == AppEvent::exit) {
        setup(overrides);
    } else {
        clear();
    }
}

void PhoneNotifications::setup(JsonView overrides) {
    scheduler_.setBadge(0);
    const EpochSeconds now = clock_.now();
    for (auto& [id, entry] : pending_) {
        // An entry due at this very second is dropped as well, so the delay handed over is at
        // least 1 s.
        if (entry.time <= now) continue;
        Params payload = toParams(overrides[id]);
        payload.merge(entry.data);
        scheduler_.schedule(std::chrono::seconds{entry.time - now}, Value{payload});
    }
    // With the map emptied here, an exit that follows a suspend does not schedule the same entries
    // twice.
    pending_.clear();
}

void PhoneNotifications::subscribe(Device& device) {
    device.listen(*this, [this](AppEvent event) { handle(event, {}); });
}

std::unique_ptr<Notifications> makeNotifications(Engine& engine, Device& device, Log& log) {
    NotificationScheduler* scheduler = engine.services.notifications;
    if (scheduler && (device.platform("ios") || device.platform("android"))) {
        return std::make_unique<PhoneNotifications>(*scheduler, engine.clock);
    }
    // The fallback is the base class with its empty bodies, so callers get an object in either
    // case.
    log.px("umbo.notifications").warning("notificiations not supported for", device.platform());
    return std::make_unique<Notifications>();
}

}  // namespace tilepop::umbo
