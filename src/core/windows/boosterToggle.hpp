#pragma once

#include "utils/ui/button.hpp"

namespace tilepop {

class BoosterSlot;
class Shell;

/// Chooses a booster for the coming level. Choosing one that the player has none of offers to buy some.
class BoosterToggle : public Button {
public:
    BoosterToggle(Shell& shell, std::string booster, Vec2 at);

    const std::string& booster() const { return booster_; }

private:
    void refresh();
    void offerToBuy();

    Shell& shell_;
    std::string booster_;
    BoosterSlot& slot_;
};

}  // namespace tilepop
