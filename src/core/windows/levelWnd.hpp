#pragma once

#include "core/windows/modalWnd.hpp"
#include "data/game.hpp"

namespace tilepop {

/// Tries to start the level with the chosen boosters, and answers whether it did.
using StartLevel = std::function<bool(const Amounts& powerups)>;

struct LevelWndOptions {
    std::string caption;
    /// Nothing before a level, 0 when it is lost, and 1 to 3 when it is won.
    std::optional<int> stars;
    std::optional<int> score;  ///< Of a won level.
    Amounts stats;
    std::optional<LevelRecord> plevel;  ///< The level that was played.
    std::string hero;                   ///< By default the player's.

    std::optional<Vec2> position;  ///< By default 50 above the centre of the screen.
    Image* fade = nullptr;
    OpeningStyle style = OpeningStyle::pop;
    bool test = false;  ///< The result does not count.

    StartLevel onstart;
    /// `played` is true when the main button closed it. It is not called for a replay, nor before the hero picker.
    std::function<void(bool played)> onclose;
    /// The hero picker has closed: open this window again, on the dim layer given.
    std::function<void(Image& fade)> onhero;
};

/// Opens the window that stands before and after a level. Closing a result finishes the level: it is reported, and a
/// win's stars fly into the chest.
ModalWnd& create123StarsWnd(Shell& shell, Group& parent, const LevelWndOptions& options);

}  // namespace tilepop
