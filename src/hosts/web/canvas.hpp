#pragma once

#include "engine/render/drawList.hpp"
#include "engine/render/renderer.hpp"

namespace tilepop {

/// The page's canvas. It follows the size of its element and outlives the loss of its WebGL context.
class Canvas {
public:
    static constexpr const char* selector = "#canvas";

    /// Throws when the browser has no WebGL.
    Canvas();

    Vec2 pixelSize() const;
    void draw(const Node& root, Screen& screen);

private:
    DrawList list_;
    std::optional<Renderer> renderer_;  // None while the context is lost.
};

}  // namespace tilepop
