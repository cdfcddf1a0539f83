#pragma once

#include "assets/pipeline/job.hpp"

namespace tilepop::assets {

/// The outputs of earlier jobs, found by a hash of their ingredients. Several builds may share a folder at once.
class Cache {
public:
    explicit Cache(Path folder) : folder_{std::move(folder)} {}

    /// A damaged entry counts as missing.
    std::optional<Outputs> find(const Job& job) const;
    void store(const Job& job, const Outputs& outputs) const;

private:
    Path entryOf(const Job& job) const;

    Path folder_;
};

}  // namespace tilepop::assets
