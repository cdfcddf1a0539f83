/*
 * Keeps a counter and a list of named callbacks, which `dec` runs through `drain` whenever it
 * leaves the counter at 0. Entries are only appended, with rising serial numbers, so the list
 * stays sorted by them.
 */
#include "utils/complexSem.hpp"

#include <algorithm>

namespace tilepop {

void ComplexSem::addCallback(const Owner& owner, std::string_view name, Callback callback, Repeat repeat) {
    // A replaced callback loses its old place: it gets a new serial number and moves to the end.
    removeCallback(owner, name);
    callbacks_.push_back({&owner, owner.watch(), std::string{name}, std::move(callback), repeat, ++lastSerial_});
}

bool ComplexSem::removeCallback(const Owner& owner, std::string_view name) {
    return std::erase_if(callbacks_, [&](const Entry& entry) { return entry.is(owner, name); }) > 0;
}

bool ComplexSem::hasCallback(const Owner& owner, std::string_view name) const {
    return std::any_of(callbacks_.begin(), callbacks_.end(), [&](const Entry& entry) { return entry.is(owner, name); });
}

void ComplexSem::dec(int amount) {
    svalue_ = std::max(svalue_ - amount, 0);
    if (svalue_ == 0) drain();
}

// A callback may add and remove others, or drain the counter again, so the walk keeps its place by serial number.
void ComplexSem::drain() {
    std::erase_if(callbacks_, [](const Entry& entry) { return !entry.watch.alive(); });
    const std::uint64_t last = lastSerial_;
    for (std::uint64_t done = 0;;) {
        const auto next = std::find_if(callbacks_.begin(), callbacks_.end(),
                                       [done](const Entry& entry) { return entry.serial > done; });
        if (next == callbacks_.end() || next->serial > last) return;
        // The copy is needed because the callback may change the list and so invalidate `next`. A
        // one-time entry is erased before its call, so a nested drain cannot run it twice.
        const Entry entry = *next;
        done = entry.serial;
        if (entry.repeat == Repeat::once) callbacks_.erase(next);
        // An earlier callback of this walk may have ended the owner.
        if (entry.watch.alive()) call(entry.callback);
    }
}

}  // namespace tilepop
