#pragma once

#include "utils/ui/label.hpp"

namespace tilepop {

/// The icon of "gold", "heart" or a booster.
std::string currencyIcon(std::string_view kind);

struct PowerupTileOptions {
    std::string b;  ///< "gold", "heart" or a booster id.
    std::optional<Printable> count;
    Number x = 0;
    Number y = 0;
    bool title = false;  ///< It is a card with the good's name.
    bool clear = false;  ///< Only a glow stands behind the icon.
};

/// A good on a tile; the tile's `id` is the kind.
Group& drawPowerup(Ui& ui, Group& parent, const PowerupTileOptions& options);

/// A count on a pill that is as wide as it needs.
Label& createCounter(Ui& ui, Group& parent, const Printable& count, Vec2 at);

/// The plate that a booster is chosen on, with the badge that says how many are held.
class BoosterSlot : public Group {
public:
    BoosterSlot(Ui& ui, std::string_view booster);

    void showCount(int held);
    void showChosen();
    /// There are none, and they can be bought.
    void showPlus();

private:
    void showBadge(std::string_view name, const Printable& text = {});

    Ui& ui_;
    Group* badge_;
};

}  // namespace tilepop
