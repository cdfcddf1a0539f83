#pragma once

#include "engine/display/group.hpp"
#include "engine/time.hpp"

namespace tilepop {

/// A node that a frame handed down through visible groups reaches, whoever built it.
class Updatable {
public:
    virtual ~Updatable() = default;
    virtual void update(Seconds step) = 0;
};

/// A node that a second handed down through visible groups reaches, whoever built it: it takes the second, or passes
/// it on.
class Tickable {
public:
    virtual ~Tickable() = default;
    virtual void call2visible(EpochSeconds now) = 0;
};

/// A group that the passing of time reaches: each frame and each second, along unbroken chains of visible groups that
/// pass it on.
class VoGroup : public Group, public Updatable, public Tickable {
public:
    /// Takes the place of passing the frame on to the children.
    std::function<void(Seconds step)> onUpdate;
    /// Returns true to keep the second from the children.
    std::function<bool(EpochSeconds now)> tick1s;

    void update(Seconds step) override;
    void call2visible(EpochSeconds now) override;

    /// The topmost child with this `id`; null when there is none, or it is not a `T`.
    template <class T = Node>
    T* obj(std::string_view childId) const {
        return dynamic_cast<T*>(find(childId));
    }
};

/// Hands a frame, or a second, to the visible children of any group that take it.
void updateChildren(Group& group, Seconds step);
void tickChildren(Group& group, EpochSeconds now);

}  // namespace tilepop
