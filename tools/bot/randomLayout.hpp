#pragma once

#include "data/levelLayout.hpp"

namespace tilepop {
class Random;
}

namespace tilepop::bot {

/// A well-formed level that nobody would design: holes, empty cells, and any kinds under any add-ons, with goals among
/// them. It need not be winnable.
LevelLayout randomLayout(Random& random);

}  // namespace tilepop::bot
