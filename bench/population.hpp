#pragma once

#include "engine/time.hpp"

#include <filesystem>

namespace tilepop::server {

struct Population {
    static constexpr int levels = 10;

    int players = 0;
    int teams = 0;
    EpochSeconds now = 0;
    /// Each team has a message from every member, and requests to join from a third as many players as it has.
    bool talking = false;
};

/// Fills a server's data folder. Every player is in a team, on a board and logged in, with their id as token and as the
/// id of their Android device. All of them have played the first level, and fewer each later one.
void populate(const std::filesystem::path& folder, const Population& population);

}  // namespace tilepop::server
