#pragma once

#include "engine/render/drawList.hpp"

namespace tilepop {

/// The yardstick for the renderer: sets the current context up to draw the quads of a list of one command with the
/// fewest calls and the plainest shader that can.
void prepareBareGl(const DrawList& list);
void drawWithBareGl(std::span<const Vertex> vertices);

}  // namespace tilepop
