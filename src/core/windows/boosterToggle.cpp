/*
 * Keeps a toggle button and the picture on its slot in step with how many of the booster the
 * player holds. A press runs refresh(), which shows a plus, the chosen mark or the count, and
 * turns to offerToBuy() when the toggle is checked with nothing in stock.
 */
#include "core/windows/boosterToggle.hpp"

#include "core/shell.hpp"
#include "core/widgets/boosterTile.hpp"
#include "core/windows/smallWnd.hpp"

namespace tilepop {

BoosterToggle::BoosterToggle(Shell& shell, std::string booster, Vec2 at)
    : Button{shell.ui, {.image_default = "res/nil.png", .x = at.x, .y = at.y, .over_scale = {0.98, 0.98}}},
      shell_{shell},
      booster_{std::move(booster)},
      slot_{add<BoosterSlot>(shell.ui, booster_)} {
    onpress = [this](Button&) { refresh(); };
    refresh();
    anchor.y = images.normal.height() / 2 / height();  // The badge hangs below the plate and must not lift it.
}

void BoosterToggle::refresh() {
    const int held = shell_.data.powerups.get(booster_);
    if (held <= 0) {
        slot_.showPlus();
        if (checked()) offerToBuy();
    } else if (checked()) {
        slot_.showChosen();
    } else {
        slot_.showCount(held);
    }
}

void BoosterToggle::offerToBuy() {
    checked(false);
    const auto onclose = guard([this](OfferResult bought, ModalWnd&) {
        // The toggle is checked again only with a stock above zero, so the refresh() that follows
        // cannot open the offer a second time.
        checked(bought && shell_.data.powerups.get(booster_) > 0);
        refresh();
    });
    createSmallWnd(shell_, shell_.engine.stage, {.type = Offer::buypowerups, .b = booster_, .onclose = onclose});
}

}  // namespace tilepop
