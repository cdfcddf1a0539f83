/*
 * Sends a chest to `claimChest` and any other good through `fillEffect`, rewarding and saving in
 * the callback that ends the effect.
 */
#include "core/widgets/flyAndCredit.hpp"

#include "core/shell.hpp"
#include "core/widgets/fillEffect.hpp"
#include "core/windows/chestWnd.hpp"

namespace tilepop {

void flyAndCredit(Shell& shell, const std::string& kind, int amount, Vec2 from) {
    if (kind == "chest") return claimChest(shell, amount);
    fillEffect(shell, kind, amount, from, [&data = shell.data, kind, amount] {
        data.reward({{kind, amount}});
        data.save();
    });
}

}  // namespace tilepop
