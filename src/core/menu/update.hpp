#pragma once

#include "utils/vo/voGroup.hpp"

namespace tilepop {

class Engine;

/// Drives what takes time inside `group` for as long as it lives and is visible: `update` in every frame, and `tick1s`
/// with the wall clock once a second. Time that passes while it is hidden does not count.
void installUpdatePump(Engine& engine, VoGroup& group);

}  // namespace tilepop
