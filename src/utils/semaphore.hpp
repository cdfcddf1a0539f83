#pragma once

#include "engine/lifetime.hpp"

namespace tilepop {

/// Counts work that runs side by side, and calls back when the last of it has ended.
class Semaphore {
public:
    void setCallback(Callback callback) { callback_ = std::move(callback); }

    int svalue() const { return svalue_; }
    void inc(int amount = 1) { svalue_ += amount; }
    /// Calls back, from inside this call, whenever it leaves the count at 0: also when it stood at 0 before.
    void dec(int amount = 1);

private:
    int svalue_ = 0;
    Callback callback_;
};

}  // namespace tilepop
