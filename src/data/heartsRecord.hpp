#pragma once

#include "engine/time.hpp"
#include "umbo/value.hpp"

namespace tilepop {

/// The lives that levels cost.
struct HeartsRecord {
    int v = 0;                           ///< The hearts that the player has.
    int max = 0;                         ///< The limit that refilling reaches.
    int t = 1;                           ///< Seconds per heart; 1 means unlimited hearts.
    std::optional<EpochSeconds> next;    ///< When the next heart comes; absent while they are full.
    std::optional<EpochSeconds> last;    ///< When the last one came.
    std::optional<EpochSeconds> expire;  ///< When unlimited hearts end.
    std::optional<int> delta;            ///< The change that the server has not confirmed.

    /// `fresh` supplies the limit and speed that are missing, and stands for a record without `v`.
    static HeartsRecord read(JsonView stored, const HeartsRecord& fresh);
    /// The stored form: these fields laid over any others that the server sent.
    umbo::Value over(JsonView stored) const;

    /// Adds hearts, or takes as many as there are, and notes the change for the server.
    void add(int count);
    /// Adds the hearts that time has brought; true when there were any.
    bool refill(EpochSeconds now);
    /// When the last missing heart comes; nothing while they are full.
    std::optional<EpochSeconds> fullAt() const;
};

}  // namespace tilepop
