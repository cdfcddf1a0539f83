#pragma once

#include "engine/display/group.hpp"

namespace tilepop {

class Ui;

/// How far right of the centre the menu button stands, at the end of the row of boosters.
inline constexpr float menuButtonX = 290;

/// The bars above and below the board, and what fills a tall screen beyond them.
void drawLevelFrame(Ui& ui, Group& parent);
void addMenuButton(Ui& ui, Group& parent, Callback onReleased);

}  // namespace tilepop
