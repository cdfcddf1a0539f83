#pragma once

#include "assets/pipeline/job.hpp"

namespace tilepop::assets {

/// Adds the jobs for what the game loads as it is: streamingAssets/, particle files, and the machine's fonts that
/// res/fonts.json names.
void planCopies(Plan& plan);

}  // namespace tilepop::assets
