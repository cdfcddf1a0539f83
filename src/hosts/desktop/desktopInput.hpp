#pragma once

union SDL_Event;

namespace tilepop {

class Engine;
class DesktopWindow;

/// Hands an event of the mouse or the keyboard to the engine: the left button is a finger, and Escape is "back".
void forwardInput(const SDL_Event& event, const DesktopWindow& window, Engine& engine);

}  // namespace tilepop
