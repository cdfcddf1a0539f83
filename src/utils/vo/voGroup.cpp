#include "utils/vo/voGroup.hpp"

namespace tilepop {
namespace {

/// A child may remove itself or its siblings while it is visited.
template <class Visit>
void forVisibleChildren(Group& group, Visit visit) {
    const std::size_t count = group.numChildren();
    for (std::size_t index = 0; index < std::min(count, group.numChildren()); ++index) {
        auto* child = dynamic_cast<VoGroup*>(&group.child(index));
        if (child && child->visible) visit(*child);
    }
}

}  // namespace

void VoGroup::update(Seconds step) {
    if (onUpdate) return call(onUpdate, step);
    updateChildren(*this, step);
}

void VoGroup::call2visible(EpochSeconds now) {
    if (const auto own = tick1s; own && own(now)) return;
    tickChildren(*this, now);
}

void updateChildren(Group& group, Seconds step) {
    forVisibleChildren(group, [step](VoGroup& child) { child.update(step); });
}

void tickChildren(Group& group, EpochSeconds now) {
    forVisibleChildren(group, [now](VoGroup& child) { child.call2visible(now); });
}

}  // namespace tilepop
