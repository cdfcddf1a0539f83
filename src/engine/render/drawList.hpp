#pragma once

#include "engine/color.hpp"
#include "engine/geometry.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace tilepop {

class Node;
class Screen;
class Texture;

/// A colour as the renderer takes it: four bytes, premultiplied.
using VertexColor = std::array<std::uint8_t, 4>;

struct Vertex {
    Vec2 position;  ///< In pixels, from the top left.
    Vec2 uv;
    VertexColor color;
};

/// The corners of a quad: top left, bottom left, bottom right, top right.
using Corners = std::array<Vec2, 4>;

constexpr Corners cornersOf(const Rect& rect) {
    return {{{rect.left, rect.top}, {rect.left, rect.bottom}, {rect.right, rect.bottom}, {rect.right, rect.top}}};
}

constexpr Corners cornersOf(const Rect& rect, const Transform& transform) {
    const Vec2 origin = transform.apply(rect.corner());
    const Vec2 across = transform.xAxis * rect.width();
    const Vec2 down = transform.yAxis * rect.height();
    return {origin, origin + down, origin + down + across, origin + across};
}

/// A run of quads that one call can draw.
struct DrawCommand {
    std::shared_ptr<Texture> texture;  ///< Null for plain colour.
    Blend blend = Blend::normal;
    Rect clip;
    Texture* target = nullptr;  ///< Null for the screen.
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
    /// Some quad shows the texture at less than half its size, and would look rough without mipmaps.
    bool shrinks = false;
};

/// The display tree flattened for the renderer: quads of four vertices, and commands with neighbours merged. Whatever
/// cannot be seen is left out. It keeps its memory, so a steady frame allocates nothing.
class DrawList {
public:
    /// As many as 16-bit indices reach.
    static constexpr std::size_t mostQuadsInCommand = 16384;

    struct Point {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    /// Replaces the contents by what `root` shows on `screen`.
    void flatten(const Node& root, const Screen& screen);

    // For `Node::draw`. Positions are pixels: the object's own points put through `Placement::transform`. Colours
    // are not premultiplied, and `alpha` multiplies them. Without a texture the shape is plain colour.

    void addQuad(const std::shared_ptr<Texture>& texture, Blend blend, const Corners& corners, const Rect& uv,
                 const Fill& fill, float alpha = 1);
    /// For a part of a texture that lies turned.
    void addQuad(const std::shared_ptr<Texture>& texture, Blend blend, const Corners& corners, const Corners& uvs,
                 const Fill& fill, float alpha = 1);
    void addTriangle(const std::shared_ptr<Texture>& texture, Blend blend, const std::array<Point, 3>& points,
                     float alpha = 1);

    /// False when nothing inside `box` could be seen.
    bool shows(const Rect& box) const;

    /// Until the matching `pop`, only what lies inside `box` is drawn.
    void pushClip(const Rect& box);
    /// Until the matching `pop`, drawing goes into `target`, which starts out transparent.
    void pushTarget(std::shared_ptr<Texture> target);
    void pop() { canvases_.pop_back(); }

    // For the renderer.

    Vec2 pixelSize() const { return pixelSize_; }
    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const DrawCommand> commands() const { return commands_; }
    std::span<const std::shared_ptr<Texture>> targets() const { return targets_; }

private:
    struct Canvas {
        Rect clip;
        Texture* target = nullptr;
    };

    void add(const std::shared_ptr<Texture>& texture, Blend blend, const std::array<Vertex, 4>& quad);

    Vec2 pixelSize_;
    std::vector<Vertex> vertices_;
    std::vector<DrawCommand> commands_;
    std::vector<std::shared_ptr<Texture>> targets_;
    std::vector<Canvas> canvases_;
};

}  // namespace tilepop
