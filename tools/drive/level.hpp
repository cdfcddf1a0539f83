#pragma once

#include "core/gameplay/terms.hpp"
#include "engine/json.hpp"

namespace tilepop {
class Board;
}

namespace tilepop::drive {

class Game;

/// The board of the level that is shown; null outside a level.
Board* boardOf(Game& game);

/// Taps the middle of a cell; false when there is no such cell.
bool tapCell(Game& game, GridPos pos);

/// The answer to the command `board`.
Json describe(const Board& board);

/// From the home page through the start window to the level's goals intro; false when the way is barred.
bool enterLevel(Game& game);
/// Waits for the goals intro, taps it away and waits for the board to open.
bool passIntro(Game& game);

}  // namespace tilepop::drive
