#pragma once

#include "engine/events.hpp"
#include "umbo/value.hpp"

namespace tilepop::umbo {

/// The notifications to be shown while the game is not in front. This class is the body for platforms without a
/// scheduler, where nothing happens.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual bool active() const { return false; }

    /// Makes the id pending; the `alert` of `data` is its text.
    virtual void set(const std::string& /*id*/, EpochSeconds /*time*/, const Params& /*data*/) {}
    virtual void remove(const std::string& /*id*/) {}
    /// Cancels what is scheduled and forgets what is pending.
    virtual void clear() {}
    /// Schedules what is pending when the game leaves the front, and clears when it returns. `overrides` maps an id to
    /// fields that are laid over its data.
    virtual void handle(AppEvent, JsonView /*overrides*/) {}
};

}  // namespace tilepop::umbo
