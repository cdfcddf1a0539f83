#include "hosts/web/canvas.hpp"

#include "engine/display/screen.hpp"

#include <emscripten/html5.h>

#include <cmath>
#include <stdexcept>

namespace tilepop {

Canvas::Canvas() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = attributes.depth = attributes.antialias = false;
    const auto context = emscripten_webgl_create_context(selector, &attributes);
    if (context <= 0) throw std::runtime_error{"this browser has no WebGL"};
    emscripten_webgl_make_context_current(context);
    renderer_.emplace();

    // Answering true to the loss is what makes the browser restore the context.
    emscripten_set_webglcontextlost_callback(selector, this, false, [](int, const void*, void* self) -> EM_BOOL {
        static_cast<Canvas*>(self)->renderer_.reset();
        return true;
    });
    emscripten_set_webglcontextrestored_callback(selector, this, false, [](int, const void*, void* self) -> EM_BOOL {
        static_cast<Canvas*>(self)->renderer_.emplace();
        return true;
    });
}

Vec2 Canvas::pixelSize() const {
    double width = 0;
    double height = 0;
    emscripten_get_element_css_size(selector, &width, &height);
    const double density = emscripten_get_device_pixel_ratio();
    return {std::round(width * density), std::round(height * density)};
}

void Canvas::draw(const Node& root, Screen& screen) {
    if (!renderer_) return;
    const Vec2 size = pixelSize();
    if (size != list_.pixelSize()) {
        emscripten_set_canvas_element_size(selector, static_cast<int>(size.x), static_cast<int>(size.y));
    }
    screen.resize(size);
    list_.flatten(root, screen);
    renderer_->draw(list_);
}

}  // namespace tilepop
