#pragma once

#include <cstdint>
#include <string>

namespace tilepop::bot {

class Table;

/// Plays the random level of a seed to its result, as roughly as a player can: taps anywhere, often while pieces still
/// fall, and every booster; now and then it leaves early. The board is checked in every frame. Tells what went wrong;
/// empty when nothing did.
std::string playRandomBoard(Table& table, std::uint64_t seed);

}  // namespace tilepop::bot
