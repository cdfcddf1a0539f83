/*
 * Keeps pending timers in a list with the latest due first, so that `advance` pops from the back,
 * dropping without a call those whose owner is gone by then.
 */
#include "engine/motion/timers.hpp"

#include <algorithm>

namespace tilepop {
namespace {

/// Six frames of 1/60 s must count as 100 ms, whichever way their sum was rounded.
constexpr Millis rounding{0.001};

}  // namespace

TimerId Timers::delay(Millis time, const Owner& owner, Callback callback) {
    return add(time, owner, std::move(callback), false);
}

TimerId Timers::delayProtected(Millis time, const Owner& owner, Callback callback) {
    return add(time, owner, std::move(callback), true);
}

TimerId Timers::add(Millis time, const Owner& owner, Callback callback, bool isProtected) {
    // `advance` fires whatever is due up to `now + rounding`, so a time of 0 becomes 0.002 ms to
    // stay out of a loop that is still running.
    const Millis due = now_ + std::max(time, 2 * rounding);
    const TimerId id{++lastId_};
    // Among equal times the new timer goes in front, further from the back, and so fires after
    // them.
    const auto place =
        std::partition_point(timers_.begin(), timers_.end(), [due](const Timer& timer) { return timer.due > due; });
    timers_.insert(place, {due, id, owner.watch(), std::move(callback), isProtected});
    return id;
}

void Timers::cancel(TimerId id) {
    std::erase_if(timers_, [id](const Timer& timer) { return timer.id == id; });
}

void Timers::cancelAll() {
    std::erase_if(timers_, [](const Timer& timer) { return !timer.isProtected || !timer.owner.alive(); });
}

std::size_t Timers::count() const {
    return std::count_if(timers_.begin(), timers_.end(), [](const Timer& timer) { return timer.owner.alive(); });
}

void Timers::advance(Millis now) {
    now_ = now;
    while (!timers_.empty() && timers_.back().due <= now + rounding) {
        // Taken out of the list first, since the callback may add or cancel timers and so move the
        // elements.
        const Timer timer = std::move(timers_.back());
        timers_.pop_back();
        if (timer.owner.alive() && timer.callback) timer.callback();
    }
}

}  // namespace tilepop
