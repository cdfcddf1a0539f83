#pragma once

#include "core/windows/levelWnd.hpp"

namespace tilepop {

/// The scene parameters of "scenes.gameplay".
struct GameParams {
    LevelRecord level;
    Amounts bonuses;     ///< The boosters that are put on the board at the start.
    StartLevel onstart;  ///< Replays the level when it is lost.
};

}  // namespace tilepop
