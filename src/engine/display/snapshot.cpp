/*
 * Draws the children into a texture of its own and then puts that texture on the screen as a
 * single quad. The texture is kept between frames, but its content is drawn again each time.
 */
#include "engine/display/snapshot.hpp"

#include "engine/render/drawList.hpp"
#include "engine/render/texture.hpp"

#include <cmath>

namespace tilepop {
namespace {

constexpr float longestTargetSide = 2048;

/// Pixels for `size` units at about `scale`, in coarse steps so that a growing snapshot seldom needs a new target.
Vec2 targetSize(Vec2 size, float scale) {
    // A scale of 1.2 is rounded up to a density of 1.5, so 300 units take 450 pixels.
    const float density = std::max(std::ceil(scale * 2) / 2, 0.5f);
    const auto side = [density](float units) { return std::clamp(std::ceil(units * density), 1.f, longestTargetSide); };
    return {side(size.x), side(size.y)};
}

}  // namespace

Snapshot::Snapshot(Vec2 size) : size_{size} {
    anchorChildren = true;
}

void Snapshot::draw(DrawList& list, const Placement& placement) const {
    const Transform& transform = placement.transform;
    if (!list.shows(transform.apply(*extent()))) return;

    const Vec2 pixels = targetSize(size_, std::max(transform.xAxis.length(), transform.yAxis.length()));
    if (!target_ || target_->size() != pixels) target_ = std::make_shared<Texture>(Texture::Kind::target, pixels);

    list.pushTarget(target_);
    // The children start from a fresh placement at full alpha, as the snapshot's own alpha and
    // transform are applied once, to the finished quad.
    Group::draw(list, {Transform::place(pixels / 2, 0, {pixels.x / size_.x, pixels.y / size_.y})});
    list.pop();
    list.addQuad(target_, blend, cornersOf(*extent(), transform), Rect{0, 0, 1, 1}, Color{}, placement.alpha);
}

void Snapshot::collectHits(Vec2 point, std::vector<Node*>& hits) {
    // Skips Group's version on purpose, so that the hit is the snapshot and not a child.
    Node::collectHits(point, hits);  // NOLINT(bugprone-parent-virtual-call)
}

}  // namespace tilepop
