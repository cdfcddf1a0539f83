#pragma once

#include "assets/image/image.hpp"
#include "engine/skeleton/skeleton.hpp"

namespace tilepop::assets {

/// Draws with cairo what the game draws with OpenGL.
void paintQuad(cairo_t* context, const Skeleton::Quad& quad, const Image& page);

}  // namespace tilepop::assets
