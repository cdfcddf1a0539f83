#pragma once

#include "engine/lifetime.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace tilepop {

enum class Repeat { always, once };

/// A `Semaphore` with several callbacks, which run in the order they were added. A callback is known by its owner and a
/// name, and goes with its owner. One that is added during a drain waits for the next.
class ComplexSem {
public:
    /// Replaces the owner's callback of the same name.
    void addCallback(const Owner& owner, std::string_view name, Callback callback, Repeat repeat = Repeat::always);
    bool removeCallback(const Owner& owner, std::string_view name);
    bool hasCallback(const Owner& owner, std::string_view name) const;
    /// Drops all callbacks.
    void destroy() { callbacks_.clear(); }

    int svalue() const { return svalue_; }
    void inc(int amount = 1) { svalue_ += amount; }
    void dec(int amount = 1);

private:
    struct Entry {
        const Owner* owner;
        Watch watch;
        std::string name;
        Callback callback;
        Repeat repeat;
        std::uint64_t serial;

        bool is(const Owner& who, std::string_view what) const {
            return watch.alive() && owner == &who && name == what;
        }
    };

    void drain();

    int svalue_ = 0;
    std::vector<Entry> callbacks_;
    std::uint64_t lastSerial_ = 0;
};

}  // namespace tilepop
