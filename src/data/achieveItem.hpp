#pragma once

#include "data/goods.hpp"

namespace tilepop {

/// The state of one achievement, as the server sends it and the save file keeps it.
struct AchieveItem {
    struct Count {
        int current = 0;
        int target = 0;
    };

    /// The tier in progress.
    struct Next {
        int i = 1;
        RewardMap r;
        Count v;
        std::string vid;          ///< The statistic that it counts.
        std::optional<Count> ov;  ///< `v` without the statistics that are still unsent.
    };

    /// A tier that is reached and not yet claimed.
    struct Claim {
        int i = 1;
        int v = 0;  ///< The target that was reached.
        RewardMap r;
    };

    static AchieveItem read(JsonView stored);
    umbo::Value value() const;

    int i = 0;  ///< The number of tiers claimed.
    int n = 0;  ///< The number of tiers.
    std::optional<Next> next;
    std::optional<Claim> claim;
};

}  // namespace tilepop
