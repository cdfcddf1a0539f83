#pragma once

#include "core/gameplay/board.hpp"

namespace tilepop {

/// Turns random cubes into the bonuses that the player brought along, one after another. Input is closed until the last
/// is there; then the board collapses for the first time.
void setBonuses(Board& board, const StartBonuses& bonuses);

}  // namespace tilepop
