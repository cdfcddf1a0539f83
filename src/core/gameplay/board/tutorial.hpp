#pragma once

namespace tilepop {

class Board;
class JsonView;

/// Shows a level's entry of "help.json", if it has one: the screen is dimmed but for some cells, and a plate explains
/// them. With `toFront` the player has to tap one of the listed cells; otherwise all pieces of the kind `hl_go`, or all
/// add-ons of the kind `hl_addon`, are lit until the first touch. Until then the board is in front of its siblings and
/// `gameStarted` is false.
void showTutorial(Board& board, JsonView entry);

}  // namespace tilepop
