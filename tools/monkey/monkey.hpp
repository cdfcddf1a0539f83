#pragma once

#include "engine/time.hpp"

#include <cstdint>
#include <string>

namespace tilepop::monkey {

struct Options {
    /// Decides everything: the device, the saved game it starts from, the faults and each touch.
    std::uint64_t seed = 1;
    /// Of the mischief; the checks at the end take a little more.
    Millis time = std::chrono::minutes{20};
    /// Tells each step, and the game's log, on standard error.
    bool traces = false;
    /// Where to write a picture of the screen when the game is found broken.
    std::string screenshot;
};

struct Figures {
    Millis played{};
    int steps = 0;
    int levelsWon = 0;
    int restarts = 0;
    /// Of the restarts, those without a warning.
    int kills = 0;
    int requests = 0;
    /// Restarts after which the ledger was checked.
    int ledgerChecks = 0;
    /// Of the scene, the gold and the game's random numbers after each step: equal for runs that went alike.
    std::uint64_t fingerprint = 0;
};

struct Report {
    Figures figures;
    /// What is broken; empty when the game came right.
    std::string fault;
};

/// Plays the whole game against a server of its own, as badly as a player, a network and a disk can.
Report run(const Options& options);

/// The kind of a fault that `run` reports, as a summary over many seeds counts it: without the numbers and the goods
/// that differ from seed to seed, but with what may explain it (a full disk, a change that the server heard and the
/// game did not hear back).
std::string causeOf(std::string_view fault);

}  // namespace tilepop::monkey
