/*
 * Puts the geometry in order once, in the constructor, so that drawing can look up vertices and
 * picture points without range checks. Drawing then takes the indices three at a time and colours
 * each vertex by its height within the box.
 */
#include "engine/display/mesh.hpp"

#include "engine/render/drawList.hpp"

namespace tilepop {
namespace {

Rect boxAround(const std::vector<Vec2>& points) {
    // Starting at the first point keeps the origin out of the box when no vertex lies near it.
    Rect box = points.empty() ? Rect{} : Rect::at(points.front(), {});
    for (const Vec2 point : points) box = box.united(Rect::at(point, {}));
    return box;
}

std::vector<std::uint16_t> stripIndices(std::size_t vertexCount) {
    std::vector<std::uint16_t> indices;
    // Four vertices give 0 1 2 and 1 2 3; fewer than three give no triangle.
    for (std::size_t last = 2; last < vertexCount; ++last) {
        for (const std::size_t index : {last - 2, last - 1, last}) indices.push_back(static_cast<std::uint16_t>(index));
    }
    return indices;
}

}  // namespace

Mesh::Mesh(MeshGeometry geometry, Picture shown)
    : picture{std::move(shown)}, geometry_{std::move(geometry)}, extent_{boxAround(geometry_.vertices)} {
    const std::size_t count = geometry_.vertices.size();
    auto& indices = geometry_.indices;
    if (indices.empty()) indices = stripIndices(count);
    // A single index out of range empties the list: the mesh then draws nothing but keeps its
    // extent.
    if (std::any_of(indices.begin(), indices.end(), [count](std::size_t i) { return i >= count; })) indices.clear();
    geometry_.uvs.resize(count);
}

void Mesh::draw(DrawList& list, const Placement& placement) const {
    const bool pictureIsMissing = !picture && !picture.path.empty();
    // The gradient divides by the height, so a flat mesh has to stop here.
    if (pictureIsMissing || extent_.height() <= 0) return;

    const auto point = [&](std::size_t at) {
        const std::size_t index = geometry_.indices[at];
        const Vec2 vertex = geometry_.vertices[index];
        return DrawList::Point{placement.transform.apply(vertex), picture.uv.pointAt(geometry_.uvs[index]),
                               tilepop::blend(fill.top, fill.bottom, (vertex.y - extent_.top) / extent_.height())};
    };
    for (std::size_t at = 0; at + 2 < geometry_.indices.size(); at += 3) {
        list.addTriangle(picture.texture, blend, {point(at), point(at + 1), point(at + 2)}, placement.alpha);
    }
}

}  // namespace tilepop
