#pragma once

union SDL_Event;

namespace tilepop {

class Engine;
class Window;

/// Hands an event of the mouse or the keyboard to the engine: the left button is a finger, and Escape is "back".
void forwardInput(const SDL_Event& event, const Window& window, Engine& engine);

}  // namespace tilepop
