#pragma once

#include "bot/tally.hpp"

namespace tilepop::bot {

/// An SVG picture with a bar for each level: its wins, stacked by their stars.
std::string chartOf(std::span<const Measured> levels);

}  // namespace tilepop::bot
