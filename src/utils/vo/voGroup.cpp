/*
 * Hands frames and seconds down through visible children. A group's own callback may stand in for
 * the children on a frame, or hold a second back from them; otherwise the call goes on from child
 * to child.
 */
#include "utils/vo/voGroup.hpp"

namespace tilepop {
namespace {

/// A child may remove itself or its siblings while it is visited.
template <class Taker, class Visit>
void forVisibleChildren(Group& group, Visit visit) {
    // Children added during the visit wait for the next one, and the second bound keeps the index
    // valid after removals.
    const std::size_t count = group.numChildren();
    for (std::size_t index = 0; index < std::min(count, group.numChildren()); ++index) {
        Node& child = group.child(index);
        auto* taker = dynamic_cast<Taker*>(&child);
        if (taker && child.visible) visit(*taker);
    }
}

}  // namespace

void VoGroup::update(Seconds step) {
    if (onUpdate) return call(onUpdate, step);
    updateChildren(*this, step);
}

void VoGroup::call2visible(EpochSeconds now) {
    // The copy keeps the callback alive if it replaces `tick1s` while it runs.
    if (const auto own = tick1s; own && own(now)) return;
    tickChildren(*this, now);
}

void updateChildren(Group& group, Seconds step) {
    forVisibleChildren<Updatable>(group, [step](Updatable& child) { child.update(step); });
}

void tickChildren(Group& group, EpochSeconds now) {
    forVisibleChildren<Tickable>(group, [now](Tickable& child) { child.call2visible(now); });
}

}  // namespace tilepop
