#pragma once

#include "data/goods.hpp"
#include "data/ledger.hpp"
#include "engine/geometry.hpp"
#include "engine/lifetime.hpp"

namespace tilepop {

class Shell;

/// Shows an amount of a good at a point of the screen. Gold and hearts fly from there into their counters, which climb
/// as they land; `onDone` runs after the last, or at once when nothing flies, and `onStep` after each other one.
///
/// Nothing cancels it, since callers credit the goods in `onDone`: the callbacks must not depend on a page or a window.
void fillEffect(Shell& shell, const std::string& kind, int amount, Vec2 from, Callback onDone = {},
                Callback onStep = {});

/// Flies one good of a ledger's entry, and credits and saves it when it has arrived; should the game end before
/// that, the ledger credits it all the same. The amount of a "chest" is its id: it is opened instead.
void flyAndCredit(Shell& shell, Owed owed, const std::string& kind, int amount, Vec2 from, Callback onCredited = {});

/// Keeps a reward in the ledger, flies each good and credits it when it has arrived, then saves and commits. A
/// "chest" is opened.
void rewardApplyFX(Shell& shell, const RewardMap& reward, Vec2 from);
/// The same for a reward that an entry of the ledger owes already.
void rewardApplyFX(Shell& shell, const RewardMap& reward, Owed owed, Vec2 from);

}  // namespace tilepop
