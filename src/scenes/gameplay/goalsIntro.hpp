#pragma once

#include "engine/display/group.hpp"

namespace tilepop {

class SkeletonObject;
class Tasks;
class Ui;

/// A bee flies in and tells the goals in a speech bubble. The first touch after that sends it off and starts the level.
class GoalsIntro final : public Group {
public:
    /// It takes over the `dim` that has covered the change of scenes.
    GoalsIntro(Ui& ui, const Tasks& tasks, Node& dim, Callback onStart);

private:
    void flyIn();
    void popBubble();
    void flyOut();

    Ui& ui_;
    Node& dim_;
    Group& bubble_;
    /// The bee and its group move in different ways, which together make a curve.
    Group& beeGroup_;
    SkeletonObject& bee_;
    Callback onStart_;
    bool ready_ = false;
};

}  // namespace tilepop
