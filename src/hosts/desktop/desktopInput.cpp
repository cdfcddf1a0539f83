/*
 * Translates SDL's mouse and keyboard events into calls on the engine's input. The dispatcher
 * turns pointer positions into content coordinates and the left button into touch phases, and
 * leaves key events to a helper that deals with pasting and repeats. Typed characters take another
 * path than keys: they arrive as text events, so a letter key is reported merely as other.
 */
#include "hosts/desktop/desktopInput.hpp"

#include "engine/engine.hpp"
#include "hosts/desktop/desktopWindow.hpp"

#include <SDL.h>

namespace tilepop {
namespace {

Key keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::enter;
        case SDLK_BACKSPACE: return Key::backspace;
        case SDLK_DELETE: return Key::erase;
        case SDLK_LEFT: return Key::left;
        case SDLK_RIGHT: return Key::right;
        case SDLK_HOME: return Key::home;
        case SDLK_END: return Key::end;
        default: return Key::other;
    }
}

void forwardKey(const SDL_KeyboardEvent& event, Input& input) {
    const bool down = event.state == SDL_PRESSED;
    // Pasting answers the press, which is then not passed on as a key. SDL returns a copy of the
    // clipboard that the caller must free with SDL_free.
    if (down && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        const std::unique_ptr<char, void (*)(void*)> pasted{SDL_GetClipboardText(), SDL_free};
        if (pasted) input.type({pasted.get()});
        return;
    }
    const Key key = keyOf(event.keysym.sym);
    // Holding Escape or Enter counts as one press, while held arrows and Backspace go on
    // repeating.
    if (event.repeat && (key == Key::back || key == Key::enter)) return;
    input.key({key, down ? KeyPhase::down : KeyPhase::up});
}

}  // namespace

void forwardInput(const SDL_Event& event, const DesktopWindow& window, Engine& engine) {
    // Window points become pixels first, because the engine's screen converts from pixels.
    const auto at = [&](int x, int y) { return engine.screen.pixelsToContent(window.toPixels({x, y})); };
    Input& input = engine.input;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input.touch(event.button.state == SDL_PRESSED ? TouchPhase::began : TouchPhase::ended,
                        at(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Movement without the left button held belongs to no touch and is dropped.
            if (event.motion.state & SDL_BUTTON_LMASK)
                input.touch(TouchPhase::moved, at(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL: input.wheel(at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: forwardKey(event.key, input); break;
        case SDL_TEXTINPUT: input.type({event.text.text}); break;
        default: break;
    }
}

}  // namespace tilepop
