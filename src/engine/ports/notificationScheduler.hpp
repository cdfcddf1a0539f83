#pragma once

#include "engine/json.hpp"

#include <chrono>

namespace tilepop {

/// Shows notifications while the game is not running.
class NotificationScheduler {
public:
    virtual ~NotificationScheduler() = default;

    /// The `alert` of the payload is the text shown.
    virtual void schedule(std::chrono::seconds delay, const JsonDocument& payload) = 0;
    virtual void cancelAll() = 0;
    virtual void setBadge(int number) = 0;
};

}  // namespace tilepop
