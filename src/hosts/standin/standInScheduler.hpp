#pragma once

#include "engine/ports/notificationScheduler.hpp"

namespace tilepop {

class System;

/// A scheduler that shows nothing: it keeps a list, and writes each entry to the log.
class StandInScheduler final : public NotificationScheduler {
public:
    struct Scheduled {
        std::chrono::seconds delay;
        JsonDocument payload;
    };

    std::vector<Scheduled> scheduled;
    std::optional<int> badge;

    explicit StandInScheduler(System& system) : system_{system} {}

    void schedule(std::chrono::seconds delay, const JsonDocument& payload) override;
    void cancelAll() override { scheduled.clear(); }
    void setBadge(int number) override { badge = number; }

private:
    System& system_;
};

}  // namespace tilepop
