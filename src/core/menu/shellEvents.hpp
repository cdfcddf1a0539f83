#pragma once

#include "data/game.hpp"

namespace tilepop {

// The global events of the menus, sent through `Engine::events`.

/// The player is back on the home page, with nothing more to wait for.
struct HomeEvent {
    std::optional<int> stars;  ///< Of the level that was just won.
};

/// The stars of a won level have flown into the chest.
struct IncPowerEvent {
    LevelRecord level;
    int stars = 0;
};

struct BackButtonEvent {
    int attached = 0;  ///< How many windows held the key when it was released.
};

struct ResumeEvent {};
struct SuspendEvent {};

/// The scene parameters of the home page.
struct HomeParams {
    bool callhome = false;  ///< It sends `HomeEvent` once it is shown.
};

}  // namespace tilepop
