#pragma once

#include "engine/geometry.hpp"
#include "engine/render/textureCache.hpp"

#include <memory>
#include <span>

namespace tilepop {

struct Bitmap;
class DrawList;
struct DrawCommand;

/// Draws lists with OpenGL ES 2, in the context that is current whenever it is made, used or destroyed. It holds all
/// that the game has on the graphics card, so a host that has lost its context just makes a new one.
class Renderer {
public:
    /// Throws when the driver refuses the shaders.
    Renderer();
    ~Renderer();

    /// Fills the default framebuffer; what lies outside the visible area is a plain border.
    void draw(const DrawList& list);

    /// Uploads the pixels that the first frame will draw, and draws each into a pixel. A driver that compiles its
    /// shaders for what they are first used with does it now, which a thread can do while the game builds itself.
    void rehearse(std::span<const std::shared_ptr<const Bitmap>> firstPictures);

private:
    void clearCanvases(const DrawList& list);
    void run(const DrawCommand& command, const DrawCommand* previous, const DrawList& list);

    TextureCache textures_;
    unsigned program_;
    int projection_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
};

}  // namespace tilepop
