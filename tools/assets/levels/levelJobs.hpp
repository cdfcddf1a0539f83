#pragma once

#include "assets/pipeline/job.hpp"

namespace tilepop::assets {

/// Adds the job that turns levels/ into "layouts.json" and "help.json". Faulty levels are reported by file and line,
/// and then neither is made.
void planLevels(Plan& plan);

}  // namespace tilepop::assets
