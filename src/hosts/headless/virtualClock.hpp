#pragma once

#include "engine/ports/clock.hpp"

namespace tilepop {

/// Time that passes only when it is told to.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(EpochSeconds start) : start_{start} {}

    Millis elapsed() const override { return elapsed_; }
    EpochSeconds now() const override { return start_ + std::chrono::floor<std::chrono::seconds>(elapsed_).count(); }

    void advanceTo(Millis elapsed) { elapsed_ = elapsed; }
    /// Sets the wall clock on, or back, while no game time passes.
    void shift(EpochSeconds seconds) { start_ += seconds; }

private:
    EpochSeconds start_;
    Millis elapsed_{};
};

}  // namespace tilepop
