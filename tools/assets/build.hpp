#pragma once

#include "assets/pipeline/runner.hpp"

namespace tilepop::assets {

/// Builds everything the game loads from the sources in `project`, going on past the broken ones.
RunSummary build(const Path& project, const RunOptions& options, Problems& problems);

}  // namespace tilepop::assets
