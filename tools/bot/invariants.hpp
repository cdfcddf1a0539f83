#pragma once

#include <string>

namespace tilepop {
class Board;
}

namespace tilepop::bot {

/// Nothing holds a counter and nothing falls.
bool isAtRest(const Board& board);

/// Describes the first thing that is wrong with the board; empty when it is sound. Some things must hold at every
/// moment, others whenever a board that has been started is at rest.
std::string brokenInvariant(const Board& board);

}  // namespace tilepop::bot
