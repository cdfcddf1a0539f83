#pragma once

#include "assets/pipeline/job.hpp"

namespace tilepop::assets {

/// Adds the jobs for what the game loads as it is: streamingAssets/ and particle files.
void planCopies(Plan& plan);

}  // namespace tilepop::assets
