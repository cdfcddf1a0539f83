#pragma once

#include "engine/render/drawList.hpp"
#include "engine/render/renderer.hpp"
#include "hosts/headless/offscreenContext.hpp"

namespace tilepop {

/// Takes pictures of a display tree with the real renderer.
class Camera {
public:
    explicit Camera(Vec2 pixelSize) : context_{pixelSize} {}
    ~Camera() { context_.makeCurrent(); }

    Vec2 size() const { return context_.size(); }
    Bitmap shoot(const Node& root, const Screen& screen);

private:
    OffscreenContext context_;
    Renderer renderer_;
    DrawList list_;
};

/// False when the file could not be written.
bool writePng(const Bitmap& bitmap, const std::string& file);

}  // namespace tilepop
