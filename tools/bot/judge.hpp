#pragma once

#include "core/gameplay/terms.hpp"

namespace tilepop {
class Board;
}

namespace tilepop::bot {

struct Move {
    Cell* cell;
    /// What it does for the goals, now or through the bonus it makes. One goal piece is worth about ten.
    float worth;
};

/// Every tap that would be a move right now, one for each group. Like a player who takes care, it sees where the
/// pieces will fall and what the next move could do then, but not which cubes will drop in.
std::vector<Move> judgeMoves(Board& board);

}  // namespace tilepop::bot
