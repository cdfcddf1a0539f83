#pragma once

#include "engine/geometry.hpp"

#include <memory>
#include <string>

namespace tilepop {

class Texture;

/// A part of a texture, with the size it has by nature. Cheap to copy; it keeps its texture loaded.
struct Picture {
    std::shared_ptr<Texture> texture;
    Rect uv{0, 0, 1, 1};
    Vec2 size;         ///< In content units.
    std::string path;  ///< What it was asked for by.

    explicit operator bool() const { return texture != nullptr; }
};

}  // namespace tilepop
