#pragma once

#include "engine/display/container.hpp"
#include "utils/ui/button.hpp"
#include "utils/ui/skeletonObject.hpp"

namespace tilepop {

/// The star box in the top bar: the chest, the stars collected towards it, and the button that claims it.
class StarChest : public Group {
public:
    /// The chest or the claim button was pressed.
    std::function<void(Button& button, bool full)> onOpen;

    /// `baseLine` is the top bar's; `sparks` is a layer above the whole shell.
    StarChest(Ui& ui, float baseLine, Group& sparks);

    void stars(int value, int max);
    int chest_stars_max() const { return max_; }
    bool full() const { return claim_.visible; }
    SkeletonObject& chest() { return chest_; }

    /// Flies one to three stars into the chest.
    void flyIn(int stars, Callback onArrived);

    /// Lends the chest to a window, keeping its place on the screen. It must be taken back before the window goes.
    SkeletonObject& lendChest(Group& borrower);
    void takeChestBack();

private:
    void buildProgress();
    void celebrate();
    void playLoop();

    Ui& ui_;
    Group& sparks_;
    Vec2 chestHome_;
    SkeletonObject& chest_;
    Group& progress_;
    Container* filled_ = nullptr;
    Label* count_ = nullptr;
    Button& claim_;
    int max_ = 10;
    bool busy_ = false;  // The chest is lent, or stars are on their way.
};

}  // namespace tilepop
