#pragma once

#include "engine/geometry.hpp"

#include <functional>
#include <memory>

struct SDL_Window;

namespace tilepop {

struct Bitmap;

struct DesktopWindowOptions {
    /// By default the largest upright one that fits the display comfortably.
    std::optional<Vec2> size;
    bool fullscreen = false;
};

/// The game's window with its OpenGL ES context.
class DesktopWindow {
public:
    /// Throws, saying why, when it cannot be opened. Opening takes a while, and `opening` learns the size in points
    /// that the window is about to have once it has begun.
    DesktopWindow(const DesktopWindowOptions& options, Vec2 contentSize,
                  const std::function<void(Vec2 size)>& opening = {});

    SDL_Window* handle() const { return window_.get(); }
    Vec2 pixelSize() const;
    /// The pointer's positions come in points, of which a dense display has fewer than pixels.
    Vec2 toPixels(Vec2 point) const;

    void icon(Bitmap bitmap);
    void present();
    void renewContext();
    /// The context is current on one thread at a time: the one that has it lets go of it before another takes it.
    /// False when the driver will not make it current on this thread.
    [[nodiscard]] bool takeContext();
    void letGoOfContext();

private:
    struct Video {
        Video();
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace tilepop
