/*
 * Stores each notification with its delay and prints it; `cancelAll` empties the list but leaves
 * the printed lines.
 */
#include "hosts/standin/standInScheduler.hpp"

#include "engine/ports/system.hpp"

#include <fmt/core.h>

namespace tilepop {

void StandInScheduler::schedule(std::chrono::seconds delay, const JsonDocument& payload) {
    scheduled.push_back({delay, payload});
    system_.print(fmt::format("notification in {} s: {}", delay.count(), payload.dump()));
}

}  // namespace tilepop
