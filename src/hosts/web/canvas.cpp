/*
 * Draws the game into the page's WebGL canvas, and rebuilds the renderer after the context was
 * lost. The context is made current before the canvas object exists. On a loss the callback drops
 * the renderer, and the first draw with a working context makes a new one.
 */
#include "hosts/web/canvas.hpp"

#include "engine/display/screen.hpp"

#include <emscripten/html5.h>

namespace tilepop {
namespace {

constexpr const char* selector = "#canvas";

bool isContextLost() {
    return emscripten_is_webgl_context_lost(emscripten_webgl_get_current_context());
}

}  // namespace

std::unique_ptr<Canvas> Canvas::open() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = attributes.depth = attributes.antialias = false;
    const auto context = emscripten_webgl_create_context(selector, &attributes);
    if (context <= 0) return nullptr;
    emscripten_webgl_make_context_current(context);
    return std::unique_ptr<Canvas>{new Canvas};
}

// The callback keeps this object's address, so a canvas must not move.
Canvas::Canvas() {
    // Answering true to the loss is what makes the browser restore the context.
    emscripten_set_webglcontextlost_callback(selector, this, false, [](int, const void*, void* self) -> EM_BOOL {
        static_cast<Canvas*>(self)->renderer_.reset();
        return true;
    });
}

Vec2 Canvas::pixelSize() const {
    int width = 0;
    int height = 0;
    emscripten_get_canvas_element_size(selector, &width, &height);
    return {width, height};
}

void Canvas::draw(const Node& root, Screen& screen) {
    // The screen follows the canvas size even while nothing can be drawn.
    screen.resize(pixelSize());
    if (isContextLost()) return;
    if (!renderer_) renderer_.emplace();
    list_.flatten(root, screen);
    renderer_->draw(list_);
}

}  // namespace tilepop
