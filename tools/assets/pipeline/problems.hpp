#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace tilepop::assets {

/// Collects what is wrong with the sources, so that one run tells of every broken file. Safe on any thread.
class Problems {
public:
    void report(const std::string& source, const std::string& reason);

    /// Runs `work`, and reports what it throws as a fault of `source`.
    void attempt(const std::string& source, const std::function<void()>& work);

    /// Each as "source: reason", sorted.
    std::vector<std::string> lines() const;

private:
    mutable std::mutex mutex_;
    std::set<std::string> lines_;
};

}  // namespace tilepop::assets
