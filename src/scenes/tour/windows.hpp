#pragma once

#include "engine/geometry.hpp"

#include <string>

namespace tilepop {
class Shell;
class TourButton;
}  // namespace tilepop

namespace tilepop::tour {

struct WindowParams {
    std::string type;
    /// Where on the screen a prize starts its flight: the place of the icon that opened the window.
    Vec2 event;
    /// The caption and the colour of the main button; by default it says "close".
    std::string btext;
    std::string btype = "y";
};

/// The board of a tournament in play. It refreshes when it is pulled down and when the server has said it will change,
/// and gives way to the finished board when the time has come.
void openRunning(Shell& shell, const WindowParams& params);

/// The final board, with the claim of the player's prize.
void openFinished(Shell& shell, const WindowParams& params);

/// Whichever of the two fits the tournament on an icon.
void openBoard(Shell& shell, const TourButton& icon);

}  // namespace tilepop::tour
