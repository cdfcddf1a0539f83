#pragma once

#include "assets/pipeline/job.hpp"

namespace tilepop::assets {

struct RunOptions {
    Path output;
    Path cache;
    unsigned threads = 1;
};

struct RunSummary {
    /// Jobs whose outputs the cache did not have.
    int made = 0;
    int written = 0;
    int removed = 0;
};

/// Brings the output folder in line with the plan: writes the files that differ and, if nothing went wrong, removes
/// those that no job makes any more from the folders that jobs write to.
RunSummary run(const Plan& plan, const RunOptions& options);

}  // namespace tilepop::assets
