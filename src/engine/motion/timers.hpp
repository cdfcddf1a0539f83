#pragma once

#include "engine/lifetime.hpp"
#include "engine/time.hpp"

#include <vector>

namespace tilepop {

/// Names a timer for cancelling it; the default names none.
enum class TimerId : std::uint64_t {};

/// One-shot timers. One fires at the start of the first frame at or after its time, never in the frame that set it;
/// those of one frame fire in the order of their times, and then in the order they were set.
class Timers {
public:
    TimerId delay(Millis time, const Owner& owner, Callback callback);

    /// A timer that `cancelAll` leaves alone.
    TimerId delayProtected(Millis time, const Owner& owner, Callback callback);

    void cancel(TimerId id);
    void cancelAll();

    std::size_t count() const;

    /// Fires what is due. The engine calls it at the start of a frame.
    void advance(Millis now);

private:
    struct Timer {
        Millis due;
        TimerId id;
        Watch owner;
        Callback callback;
        bool isProtected;
    };

    TimerId add(Millis time, const Owner& owner, Callback callback, bool isProtected);

    std::vector<Timer> timers_;  // The next to fire is the last.
    Millis now_{};
    std::uint64_t lastId_ = 0;
};

}  // namespace tilepop
