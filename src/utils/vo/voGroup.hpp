#pragma once

#include "engine/display/group.hpp"
#include "engine/time.hpp"

namespace tilepop {

/// A group that the passing of time reaches: each frame and each second, along unbroken chains of visible `VoGroup`s.
class VoGroup : public Group {
public:
    /// Takes the place of passing the frame on to the children.
    std::function<void(Seconds step)> onUpdate;
    /// Returns true to keep the second from the children.
    std::function<bool(EpochSeconds now)> tick1s;

    void update(Seconds step);
    void call2visible(EpochSeconds now);

    /// The topmost child with this `id`; null when there is none, or it is not a `T`.
    template <class T = Node>
    T* obj(std::string_view childId) const {
        return dynamic_cast<T*>(find(childId));
    }
};

/// Hands a frame, or a second, to the visible `VoGroup`s among the children of any group.
void updateChildren(Group& group, Seconds step);
void tickChildren(Group& group, EpochSeconds now);

}  // namespace tilepop
