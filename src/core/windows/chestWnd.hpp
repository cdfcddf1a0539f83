#pragma once

#include "data/ledger.hpp"

namespace tilepop {

class Button;
class Shell;

/// Drops the reward chest 1 or 2 into a window, where the player opens it and claims what it holds. `owed` is the
/// ledger's entry that holds the chest.
void claimChest(Shell& shell, int chest = 1, Owed owed = {});

/// The same for the full star box, whose chest leaves the top bar. `button`, which asked for it, is disabled meanwhile.
void claimStarBox(Shell& shell, Button& button);

}  // namespace tilepop
