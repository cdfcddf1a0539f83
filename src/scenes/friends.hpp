#pragma once

#include "data/game.hpp"
#include "engine/display/group.hpp"

namespace tilepop {

class Shell;

/// The strip under the level-start window: a prompt to log in with the social network, or the friends' stars on this
/// level. Null when none is due: without a server login, and while the social network is logged in.
Group* levelPanel(Shell& shell, Group& parent, const LevelRecord& level);

/// The strip over the result window that tells, once the server has answered, how many players the score has beaten.
/// Null without a server login.
Group* levelRate(Shell& shell, Group& parent, const LevelRecord& level, bool share, int score);

}  // namespace tilepop
