#pragma once

#include "engine/time.hpp"

#include <string_view>
#include <vector>

namespace tilepop::server {

/// One edition of a tournament.
struct Tournament {
    std::int64_t id;
    std::string_view type;
    std::string_view statistic;  ///< What it counts of a level's statistics.
    EpochSeconds close;          ///< It takes no more results.
    EpochSeconds finish;         ///< Its prizes can be claimed, and the next one opens.

    bool isOpen(EpochSeconds now) const { return now < close; }
    bool isFinished(EpochSeconds now) const { return now >= finish; }
    std::string_view status(EpochSeconds now) const;
};

/// The two tournaments that are running and the two that finished last, all of different types; any older one has
/// expired. The schedule follows from the clock alone, so nothing has to run between calls.
std::vector<Tournament> tournamentsAt(EpochSeconds now);

}  // namespace tilepop::server
