#pragma once

#include "engine/display/shape.hpp"
#include "engine/render/picture.hpp"

#include <cstdint>

namespace tilepop {

struct MeshGeometry {
    std::vector<Vec2> vertices;
    /// For each vertex a point of the picture, from {0, 0} to {1, 1}; none for a mesh without a picture.
    std::vector<Vec2> uvs;
    /// Three for each triangle. Without any, the vertices are one triangle strip.
    std::vector<std::uint16_t> indices;
};

/// Triangles filled with a picture, or with plain `fill`. It is anchored by the box around its vertices.
class Mesh : public Shape {
public:
    Picture picture;

    explicit Mesh(MeshGeometry geometry, Picture shown = {});

    std::optional<Rect> extent() const override { return extent_; }
    void draw(DrawList& list, const Placement& placement) const override;

private:
    MeshGeometry geometry_;
    Rect extent_;
};

}  // namespace tilepop
