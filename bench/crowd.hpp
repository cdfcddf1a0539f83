#pragma once

namespace tilepop {

class Engine;

/// Puts 900 pictures from the cube sheet on the stage, of which 500 are moving and turning.
void addCrowd(Engine& engine);

}  // namespace tilepop
