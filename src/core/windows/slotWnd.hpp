#pragma once

#include "core/windows/modalWnd.hpp"
#include "data/goods.hpp"

namespace tilepop {

struct SlotWndOptions {
    Amounts bonuses;  ///< A reel for each kind; three fit the machine.
    Owed owed;        ///< The ledger's entry that holds them.
    std::optional<Vec2> position;
    Image* fade = nullptr;
    OpeningStyle style = OpeningStyle::pop;
    Callback onclose;
};

/// Presents a reward as a slot machine. The reward is the player's already, so closing in any way credits it.
ModalWnd& createSlotWindow(Shell& shell, Group& parent, const SlotWndOptions& options);

}  // namespace tilepop
