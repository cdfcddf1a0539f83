#pragma once

#include "data/heartsRecord.hpp"

namespace tilepop {

// The global events that `Data` sends through `Engine::events`.

struct CurrencyEvent {
    int gold;
};

struct HeartsEvent : HeartsRecord {};

/// The star box.
struct StarsEvent {
    int value;
    int max;
    bool ready;
};

struct AchievesEvent {
    int claims;
};

/// The step of the win-streak bar changed.
struct PowerEvent {};

/// The account is blocked. It may come twice for one cause.
struct BlockedEvent {
    std::string reason;
};

}  // namespace tilepop
