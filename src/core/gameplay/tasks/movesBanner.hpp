#pragma once

#include "engine/display/group.hpp"

namespace tilepop {

class SkeletonObject;
class Ui;

/// A bee that tows a banner across the screen to say that five moves are left.
class MovesBanner final : public Group {
public:
    static constexpr int movesLeft = 5;

    explicit MovesBanner(Ui& ui);

    void fly();
    /// Hides it at its start.
    void park();

private:
    Ui& ui_;
    SkeletonObject& bee_;
};

}  // namespace tilepop
