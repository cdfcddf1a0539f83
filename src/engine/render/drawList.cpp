/*
 * Flattens the display tree into one array of vertices and a list of commands. `flatten` sets up
 * the screen as the lowest canvas and lets the root draw; nodes then call back with shapes, clips
 * and targets. Every shape ends in `add`, which tests it against the top of the canvas stack and
 * either extends the last command or starts a new one. Only neighbours merge, because the order of
 * commands is the order of drawing.
 */
#include "engine/render/drawList.hpp"

#include "engine/display/node.hpp"
#include "engine/display/screen.hpp"
#include "engine/render/texture.hpp"

namespace tilepop {
namespace {

// A value that is not a number fails the comparison and becomes 0, so the casts to bytes stay in
// range.
float saturated(float value) {
    return value > 0 ? std::min(value, 1.f) : 0;
}

/// Premultiplied light without alpha is added by the normal blend function, so glows need no command of their own.
VertexColor premultiplied(Color color, float alpha, Blend blend) {
    // White at alpha 0.5 gives an opacity of 127.5 and four bytes of 128; with `Blend::add` the
    // alpha byte is 0 instead.
    const float opacity = saturated(color.a * alpha) * 255;
    const auto channel = [opacity](float value) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): it is never negative.
        return static_cast<std::uint8_t>(saturated(value) * opacity + 0.5f);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(blend == Blend::add ? 0 : 1)};
}

Rect boxAround(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return {std::min(std::min(a.x, b.x), std::min(c.x, d.x)), std::min(std::min(a.y, b.y), std::min(c.y, d.y)),
            std::max(std::max(a.x, b.x), std::max(c.x, d.x)), std::max(std::max(a.y, b.y), std::max(c.y, d.y))};
}

// Compares squared diagonals, which needs no square root. A diagonal of 512 texels drawn over 200
// pixels counts as shrunk, since 512 > 400; over 300 pixels it does not, since 512 < 600.
bool shrinks(const Texture& texture, const Vertex& from, const Vertex& to) {
    const Vec2 texels = (to.uv - from.uv) * texture.size();
    const Vec2 pixels = (to.position - from.position) * 2;
    return texels.x * texels.x + texels.y * texels.y > pixels.x * pixels.x + pixels.y * pixels.y;
}

}  // namespace

void DrawList::flatten(const Node& root, const Screen& screen) {
    const Transform toPixels = screen.contentToPixels();
    pixelSize_ = screen.pixelSize();
    vertices_.clear();
    commands_.clear();
    targets_.clear();
    canvases_.assign(1, {.clip = toPixels.apply(screen.visible())});
    if (root.visible) root.draw(*this, {toPixels * root.toParent(), root.alpha});
}

void DrawList::addQuad(const std::shared_ptr<Texture>& texture, Blend blend, const Corners& corners, const Rect& uv,
                       const Fill& fill, float alpha) {
    addQuad(texture, blend, corners, cornersOf(uv), fill, alpha);
}

void DrawList::addQuad(const std::shared_ptr<Texture>& texture, Blend blend, const Corners& corners, const Corners& uvs,
                       const Fill& fill, float alpha) {
    const VertexColor top = premultiplied(fill.top, alpha, blend);
    const VertexColor bottom = fill.bottom == fill.top ? top : premultiplied(fill.bottom, alpha, blend);
    // Four zero bytes leave the canvas as it is in every blend mode, so such a quad is dropped
    // before it costs a command.
    if (top == VertexColor{} && bottom == VertexColor{}) return;
    add(texture, blend,
        {{{corners[0], uvs[0], top},
          {corners[1], uvs[1], bottom},
          {corners[2], uvs[2], bottom},
          {corners[3], uvs[3], top}}});
}

// A triangle is a quad with one corner twice, which lets one fixed index buffer serve every frame.
void DrawList::addTriangle(const std::shared_ptr<Texture>& texture, Blend blend, const std::array<Point, 3>& points,
                           float alpha) {
    const auto vertex = [&](const Point& point) {
        return Vertex{point.position, point.uv, premultiplied(point.color, alpha, blend)};
    };
    // The quad's second triangle, corners 0, 2 and 3, has no area this way.
    add(texture, blend, {vertex(points[0]), vertex(points[1]), vertex(points[2]), vertex(points[2])});
}

void DrawList::add(const std::shared_ptr<Texture>& texture, Blend blend, const std::array<Vertex, 4>& quad) {
    if (!shows(boxAround(quad[0].position, quad[1].position, quad[2].position, quad[3].position))) return;
    // The zero alpha already makes the quad additive, so glows and normal quads of one texture can
    // share a command.
    if (blend == Blend::add) blend = Blend::normal;

    const Canvas& canvas = canvases_.back();
    const auto continues = [&](const DrawCommand& last) {
        return last.texture == texture && last.blend == blend && last.clip == canvas.clip &&
               last.target == canvas.target && last.quadCount < mostQuadsInCommand;
    };
    if (commands_.empty() || !continues(commands_.back())) {
        // Counted before this quad's vertices go in, so it is the quad's own position: 40 vertices
        // stored means quad 10.
        commands_.push_back({texture, blend, canvas.clip, canvas.target, vertices_.size() / quad.size()});
    }
    DrawCommand& command = commands_.back();
    ++command.quadCount;
    // One shrunk quad marks the whole command, because the renderer binds the texture once for all
    // of them.
    if (texture && shrinks(*texture, quad[0], quad[2])) command.shrinks = true;
    vertices_.insert(vertices_.end(), quad.begin(), quad.end());
}

bool DrawList::shows(const Rect& box) const {
    const Rect seen = box.intersected(canvases_.back().clip);
    return seen.width() > 0 && seen.height() > 0;
}

void DrawList::pushClip(const Rect& box) {
    // A copy, because `push_back` may move the stack and leave a reference dangling.
    const Canvas outer = canvases_.back();
    canvases_.push_back({outer.clip.intersected(box), outer.target});
}

void DrawList::pushTarget(std::shared_ptr<Texture> target) {
    // A target has its own pixels from its own top left, so the outer clip does not carry over.
    // The canvas holds a plain pointer, which `targets_` keeps valid until the next `flatten`.
    canvases_.push_back({Rect::at({}, target->size()), target.get()});
    targets_.push_back(std::move(target));
}

}  // namespace tilepop
