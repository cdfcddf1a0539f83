#pragma once

#include "engine/geometry.hpp"

#include <string>

namespace tilepop {

class Shell;

/// Flies one good from a point of the screen, and credits and saves it when it has arrived. The amount of a "chest" is
/// its id, and it is opened instead.
void flyAndCredit(Shell& shell, const std::string& kind, int amount, Vec2 from);

}  // namespace tilepop
