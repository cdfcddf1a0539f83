#pragma once

#include "engine/render/drawList.hpp"
#include "engine/render/renderer.hpp"

namespace tilepop {

/// The page's canvas. It is as large as the page makes it, and outlives the loss of its WebGL context.
class Canvas {
public:
    /// Null when the browser has no WebGL.
    static std::unique_ptr<Canvas> open();

    Vec2 pixelSize() const;
    void draw(const Node& root, Screen& screen);

private:
    Canvas();

    DrawList list_;
    std::optional<Renderer> renderer_;  // None while the context is lost.
};

}  // namespace tilepop
