/*
 * Lays out a shop offer: a background, strips for the gold and for timed hearts, a buy button and
 * a grid of boosters. `createShopPanel` picks one of two heights by whether the pack has boosters,
 * and that choice sets the row which the strips and the button share. Coordinates are relative to
 * the middle of the panel's top edge, so y grows downwards from there.
 */
#include "core/widgets/shopPanel.hpp"

#include "core/cf.hpp"
#include "utils/ui.hpp"

namespace tilepop {
namespace {

/// The place of one amount in a panel's row.
struct AmountStrip {
    const char* icon;
    float left;
    float width;
    float textX;
};

// The gold icon is 90 wide from the strip's left edge, covering -305 to -215, and the text starts
// just after it at -210.
constexpr AmountStrip goldStrip{"gold", -305, 185, -210};
constexpr AmountStrip heartStrip{"heart-inf", -105, 155, -20};

void addPicture(Ui& ui, Group& parent, const std::string& name, Vec2 centre, Vec2 size) {
    ui.createImageRect(
        parent,
        {.image = "res/menu/" + name + ".png", .x = centre.x, .y = centre.y, .width = size.x, .height = size.y});
}

// The text may use what is left of the strip behind `textX`, less a margin: 80 for gold and 60 for
// hearts.
void addAmount(Ui& ui, Group& panel, const AmountStrip& strip, float row, const Printable& amount) {
    constexpr float endMargin = 10;
    createShopActionBG(ui, panel, {strip.left, row}, strip.width);
    ui.createText(panel, {.text = amount,
                          .x = strip.textX,
                          .y = row,
                          .size = 40,
                          .font = FONT::bernier,
                          .color = COLOR::top,
                          .shadow = Shadow{0, 2},
                          .align = {0, 0.5f},
                          .w = strip.left + strip.width - strip.textX - endMargin});
    addPicture(ui, panel, std::string{"currency/"} + strip.icon, {strip.left + 45, row - 3}, {90, 90});
}

/// In columns of two, from the right.
void addBoosters(Ui& ui, Group& panel, const Amounts& boosters) {
    constexpr int pitch = 90;
    int index = 0;
    for (const auto& [id, count] : boosters) {
        // The integer division picks the column and the remainder the row: the first two stand at
        // x 240, y 85 and 175, the third starts a new column at 150, 85.
        const Vec2 centre{240 - index / 2 * pitch, 85 + index % 2 * pitch};
        addPicture(ui, panel, "currency/bbg", centre, {80, 80});
        addPicture(ui, panel, "currency/" + id, centre, {80, 80});
        addPicture(ui, panel, "currency/marker-n", centre + Vec2{30, 4}, {56, 56});
        ui.createText(panel, {.text = count,
                              .x = centre.x + 30,
                              .y = centre.y - 1,
                              .size = 32,
                              .font = FONT::bernier,
                              .color = COLOR::top,
                              .w = 34});
        ++index;
    }
}

}  // namespace

// `left` is the middle of the strip's left edge. The two caps keep their size and only the centre
// piece stretches: a width of 185 leaves it 61, one of 155 leaves 31. The width must therefore
// exceed 124, the two caps together.
void createShopActionBG(Ui& ui, Group& parent, Vec2 left, float width) {
    constexpr float cap = 62;
    addPicture(ui, parent, "shop/buy-item-bg-l", left + Vec2{cap / 2, 0}, {cap, cap});
    addPicture(ui, parent, "shop/buy-item-bg-r", left + Vec2{width - cap / 2, 0}, {cap, cap});
    addPicture(ui, parent, "shop/buy-item-bg-c", left + Vec2{width / 2, 0}, {width - 2 * cap, cap});
}

Group& createShopPanel(Ui& ui, Group& parent, const PackRecord& pack, Vec2 top, ButtonCallback onpress) {
    const bool tall = !pack.value.powerups.empty();
    const float height = tall ? 380 : 150;
    // In the tall panel the row moves down to 300, below the booster rows at 85 and 175.
    const float row = tall ? 300 : 70;

    Group& panel = ui.createGroup(parent, {.x = top.x, .y = top.y});
    addPicture(ui, panel, tall ? "shop/buy-panel1" : "shop/buy-panel2", {0, height / 2}, {680, height});
    addAmount(ui, panel, goldStrip, row, pack.value.gold());
    // A pack may have no status, so that is tested before its id; a status other than "heart" adds
    // no strip.
    if (pack.status && pack.status->id == "heart") {
        addAmount(ui, panel, heartStrip, row, std::to_string(pack.status->time / 1h) + "h");
    }
    ui.createButton(panel, {.image_default = "res/menu/shop/buy-btn.png",
                            .caption = {.text = pack.price, .font = FONT::coiny, .shadow = Shadow{0, 3}, .w = 160},
                            .x = 192,
                            .y = row - 1,
                            .width = 254,
                            .height = 90,
                            .offset = {30, 0},
                            .over_scale = {0.99f, 0.98f},
                            .disabled_alpha = 1,
                            .onpress = std::move(onpress)});
    // For a pack without boosters this draws nothing, which is why the low panel needs no room for
    // them.
    addBoosters(ui, panel, pack.value.powerups);
    return panel;
}

}  // namespace tilepop
