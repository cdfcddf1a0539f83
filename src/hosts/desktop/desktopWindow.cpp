/*
 * Opens an SDL window with an OpenGL ES 2 context and converts between the window's points and its
 * pixels. Video starts SDL before the window is made and, being the first member, shuts it down
 * after the context and the window are gone. The context can be replaced, or passed between
 * threads by letting go of it on one and taking it on the other. Failures while opening are thrown
 * with SDL's own error text where there is one.
 */
#include "hosts/desktop/desktopWindow.hpp"

#include "engine/render/bitmap.hpp"

#include <SDL.h>

#include <stdexcept>

namespace tilepop {
namespace {

constexpr float shareOfDisplay = 0.9f;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error{what + ": " + SDL_GetError()};
}

SDL_Window* openWindow(const DesktopWindowOptions& options, Vec2 content, const std::function<void(Vec2)>& opening) {
    // These bounds stand if SDL cannot tell the display's.
    SDL_Rect display{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &display);
    // The tighter side decides the scale. Content of 320 by 480 on a display of 1280 by 720 gives
    // min(4, 1.5) * 0.9 = 1.35, so a window of 432 by 648.
    Vec2 size =
        options.size.value_or(content * (std::min(display.w / content.x, display.h / content.y) * shareOfDisplay));
    // The game lays itself out for the shape it starts with, and some desktops go full screen only later.
    if (options.fullscreen && SDL_GetDisplayBounds(0, &display) == 0) size = {display.w, display.h};
    if (opening) opening(size);

    // SDL chooses the window's pixel format from these attributes, so they must be set before the
    // window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow("Tilepop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.x), static_cast<int>(size.y), flags);
    if (!window) fail("cannot open a window");
    return window;
}

}  // namespace

DesktopWindow::Video::Video() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");

    // Without a display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named through SDL's hint or its environment variable was asked for, so it is
    // accepted even if it shows nothing. The destructor does not run when a constructor throws,
    // hence the explicit SDL_Quit.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_Quit();
        throw std::runtime_error{"there is no display to open a window on"};
    }
    // SDL may begin with text input on. Turning it off holds text events back until a text field
    // asks for them.
    SDL_StopTextInput();
}

DesktopWindow::Video::~Video() {
    SDL_Quit();
}

DesktopWindow::DesktopWindow(const DesktopWindowOptions& options, Vec2 contentSize,
                             const std::function<void(Vec2)>& opening)
    : window_{openWindow(options, contentSize, opening), SDL_DestroyWindow}, context_{nullptr, SDL_GL_DeleteContext} {
    renewContext();
}

void DesktopWindow::renewContext() {
    // The old context is deleted before the new one is made, so what was created in it must be
    // made again by its users. On the first call there is nothing to delete.
    context_.reset();
    context_.reset(SDL_GL_CreateContext(handle()));
    if (!context_) fail("OpenGL ES 2 is not available");
    SDL_GL_SetSwapInterval(1);
}

bool DesktopWindow::takeContext() {
    return SDL_GL_MakeCurrent(handle(), context_.get()) == 0;
}

void DesktopWindow::letGoOfContext() {
    SDL_GL_MakeCurrent(handle(), nullptr);
}

Vec2 DesktopWindow::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(handle(), &width, &height);
    return {width, height};
}

Vec2 DesktopWindow::toPixels(Vec2 point) const {
    int width = 0;
    SDL_GetWindowSize(handle(), &width, nullptr);
    // One ratio, taken from the widths, serves both axes: with 800 points across 1600 pixels, (10,
    // 20) becomes (20, 40). The lower bound of 1 avoids dividing by zero.
    return point * (pixelSize().x / static_cast<float>(std::max(width, 1)));
}

void DesktopWindow::icon(Bitmap bitmap) {
    // The surface borrows the bitmap's bytes, which live until this function returns. SDL copies
    // them for the icon, so the surface can be freed at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.bytes.data(), bitmap.width, bitmap.height, 32,
                                                              bitmap.width * Bitmap::channels, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(handle(), surface);
    SDL_FreeSurface(surface);
}

void DesktopWindow::present() {
    SDL_GL_SwapWindow(handle());
}

}  // namespace tilepop
