#pragma once

#include "umbo/notifications.hpp"

namespace tilepop {
class Clock;
class Engine;
class NotificationScheduler;
}  // namespace tilepop

namespace tilepop::umbo {

class Device;
class Log;

/// The body for platforms with a scheduler. What is pending lives in memory only.
class PhoneNotifications final : public Notifications, public Owner {
public:
    struct Entry {
        EpochSeconds time = 0;
        Params data;
    };

    PhoneNotifications(NotificationScheduler& scheduler, const Clock& clock) : scheduler_{scheduler}, clock_{clock} {}

    bool active() const override { return true; }
    void set(const std::string& id, EpochSeconds time, const Params& data) override { pending_[id] = {time, data}; }
    void remove(const std::string& id) override { pending_.erase(id); }
    void clear() override;
    void handle(AppEvent event, JsonView overrides) override;

    /// Hands what is pending and still lies ahead to the scheduler, and forgets it all.
    void setup(JsonView overrides);
    const std::map<std::string, Entry>& data() const { return pending_; }
    /// Handles the application events by itself, without overrides.
    void subscribe(Device& device);

private:
    NotificationScheduler& scheduler_;
    const Clock& clock_;
    std::map<std::string, Entry> pending_;
};

/// The body for this device.
std::unique_ptr<Notifications> makeNotifications(Engine& engine, Device& device, Log& log);

}  // namespace tilepop::umbo
