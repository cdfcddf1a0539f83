#pragma once

#include "assets/picture/kit.hpp"

namespace tilepop::assets {

/// Adds the jobs that make the atlases of every skeleton in res/ and check its document against its parts.
void planSkeletons(Plan& plan, const Kit& kit);

}  // namespace tilepop::assets
