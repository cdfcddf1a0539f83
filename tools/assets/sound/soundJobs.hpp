#pragma once

#include "assets/pipeline/job.hpp"

namespace tilepop::assets {

/// Adds a job for each score of res/music and each family of res/sounds.
void planSounds(Plan& plan);

}  // namespace tilepop::assets
