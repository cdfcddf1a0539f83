#pragma once

#include <set>
#include <string>
#include <string_view>

namespace tilepop {

class System;

/// Where the engine reports bad input. The game goes on without whatever could not be had.
class Diagnostics {
public:
    explicit Diagnostics(System& system) : system_{system} {}

    void error(std::string_view message);

    /// Notes that something was asked for and not found; `kind` is a word such as "image" or "animation".
    void reportMissing(std::string_view kind, std::string_view name);

    /// Everything reported missing so far, each as its kind, a blank and its name.
    const std::set<std::string>& missing() const { return missing_; }

private:
    System& system_;
    std::set<std::string> missing_;
};

}  // namespace tilepop
