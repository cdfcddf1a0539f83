/*
 * Draws goods for the menu: a tile or card with the icon of a good, a pill with a count, and the
 * slot on which a booster is chosen. They share `currencyIcon`, so the id of a good is also the
 * name of its picture. The slot keeps one badge group and fills it anew for each state.
 */
#include "core/widgets/boosterTile.hpp"

#include "core/cf.hpp"
#include "utils/ui.hpp"

#include <fmt/core.h>

namespace tilepop {
namespace {

constexpr Vec2 cardSize{212, 284};
constexpr Vec2 tileSize{170, 182};
constexpr float tileSlotSize = 120;
constexpr float chooserSlotSize = 100;
constexpr float badgeSize = 56;

void addSquare(Ui& ui, Group& parent, std::string_view name, float size, float y = 0) {
    ui.createImageRect(parent, {.image = currencyIcon(name), .y = y, .width = size, .height = size});
}

}  // namespace

std::string currencyIcon(std::string_view kind) {
    return fmt::format("res/menu/currency/{}.png", kind);
}

Group& drawPowerup(Ui& ui, Group& parent, const PowerupTileOptions& options) {
    Group& tile = ui.createGroup(parent, {.x = options.x, .y = options.y});
    tile.id = options.b;

    const Vec2 size = options.title ? cardSize : tileSize;
    // A clear card takes `bbg-wc1`, a plain tile `bbg`.
    const auto background =
        fmt::format("res/menu/window/bbg{}{}.png", options.title ? "-wc" : "", options.clear ? "1" : "");
    ui.createImageRect(tile, {.image = background, .width = size.x, .height = size.y});

    const float slotY = options.title ? 0 : -4;
    const bool isCurrency = options.b == "gold" || options.b == "heart";
    addSquare(ui, tile, "bbg", tileSlotSize, slotY);
    addSquare(ui, tile, options.b, isCurrency ? 100 : 110, slotY);

    if (options.title) {
        ui.createText(
            tile, {.text = ui.LOC("menu.ptitle." + options.b), .y = -104, .size = 28, .color = COLOR::top, .w = 180});
    }
    // A count of 0 is still shown; only an absent one leaves out the pill.
    if (options.count) createCounter(ui, tile, *options.count, {0, options.title ? 96 : 80});
    return tile;
}

Label& createCounter(Ui& ui, Group& parent, const Printable& count, Vec2 at) {
    // The group is made before the text to lie behind it, and filled after it, when the width is
    // known. A text 60 wide gets a middle from -30 to 30 with the ends outside. A longer text set
    // later does not widen the pill.
    Group& pill = ui.createGroup(parent, {.x = at.x, .y = at.y});
    Label& text = ui.createText(parent, {.text = count, .x = at.x, .y = at.y, .size = 36, .color = COLOR::top});
    const float half = text.width() / 2;
    ui.createImageRect(pill, {.image = currencyIcon("lmarker-l"), .x = -half, .align = {1, 0.5}});
    ui.createImageRect(pill, {.image = currencyIcon("lmarker-c"), .width = 2 * half});
    ui.createImageRect(pill, {.image = currencyIcon("lmarker-r"), .x = half, .align = {0, 0.5}});
    return text;
}

BoosterSlot::BoosterSlot(Ui& ui, std::string_view booster) : ui_{ui} {
    addSquare(ui, *this, "bbg", chooserSlotSize);
    addSquare(ui, *this, booster, chooserSlotSize);
    // The badge stays empty until one of the show methods is called.
    badge_ = &ui.createGroup(*this, {.x = 40, .y = 5 + badgeSize / 2});
}

void BoosterSlot::showCount(int held) {
    showBadge("marker-n", held);
}

void BoosterSlot::showChosen() {
    showBadge("marker-ok");
}

void BoosterSlot::showPlus() {
    showBadge("marker-plus");
}

void BoosterSlot::showBadge(std::string_view name, const Printable& text) {
    // Without this the new badge would be drawn over the last one.
    badge_->clear();
    addSquare(ui_, *badge_, name, badgeSize);
    ui_.createText(*badge_, {.text = text, .y = -2, .size = 32, .font = FONT::bernier, .color = COLOR::top, .w = 38});
}

}  // namespace tilepop
