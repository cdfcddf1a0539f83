#pragma once

#include "engine/ports/clock.hpp"

namespace tilepop {

/// Real time.
class SteadyClock final : public Clock {
public:
    Millis elapsed() const override { return std::chrono::steady_clock::now() - start_; }

    EpochSeconds now() const override {
        return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// A seed that differs from one start to the next.
std::uint64_t freshSeed();

}  // namespace tilepop
