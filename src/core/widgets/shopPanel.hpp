#pragma once

#include "data/gameConfig.hpp"
#include "utils/ui/button.hpp"

namespace tilepop {

/// A pack with its price button, 680 wide and tall when it holds boosters. `top` is the middle of its upper edge.
Group& createShopPanel(Ui& ui, Group& parent, const PackRecord& pack, Vec2 top, ButtonCallback onpress);

/// The dark strip behind an amount, from the middle of its left end.
void createShopActionBG(Ui& ui, Group& parent, Vec2 left, float width);

}  // namespace tilepop
