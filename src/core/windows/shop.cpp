/*
 * Lists the packs on sale in a scrolling view and carries a purchase from the price button to its
 * outcome. `packOrder` filters and sorts the packs, `addShelf` stacks their panels, `buy` covers
 * the shop with a notice while the store is asked, and `showOutcome` reports the answer and frees
 * the button. `showShop` wraps the same list in an overlay on the stage with a close button. There
 * the purchase callback removes the overlay, so `showOutcome` has to expect that the shop is gone.
 */
#include "core/windows/shop.hpp"

#include "core/buttonui.hpp"
#include "core/shell.hpp"
#include "core/widgets/shopPanel.hpp"
#include "core/windows/dim.hpp"
#include "core/windows/simpleWnd.hpp"
#include "data/purchase.hpp"
#include "engine/widgets/scrollView.hpp"

#include <cstdlib>

namespace tilepop {

/// How one group of packs is listed.
struct Shop::Shelf {
    // Key of the group in `Purchase::packs`.
    const char* group;
    // Added below each panel; a negative value moves the panels closer together.
    float spacing;
    bool illustrated;
};

namespace {

// Reads the first run of digits and points, so "$4.99" and "4.99 USD" both give 4.99. A text
// without digits counts as 0 and is sorted to the front.
double priceNumber(const std::string& price) {
    const std::size_t first = price.find_first_of("0123456789");
    if (first == std::string::npos) return 0;
    const std::string digits = price.substr(first, price.find_first_not_of("0123456789.", first) - first);
    return std::strtod(digits.c_str(), nullptr);
}

Rect listArea(const Ui& ui, const BarLines& bars, bool inWindow) {
    // Leaves 210 free at the bottom, the height of the panel that `showShop` puts there.
    if (inWindow) return Rect::at(ui.SO, ui.FS - Vec2{0, 210});
    // Starts 145 below `base` and ends 210 above `bottom`: with 100 and 1200 it begins at 245 and
    // is 745 high, down to 990.
    return Rect::at({ui.originX, bars.base + 145}, {ui.contentWidth, bars.bottom - bars.base - 355});
}

}  // namespace

std::vector<std::string> packOrder(const std::map<std::string, PackRecord>& packs, int minimumGold) {
    int largest = 0;
    for (const auto& [key, pack] : packs) largest = std::max(largest, pack.value.gold());

    std::vector<std::string> keys;
    for (const auto& [key, pack] : packs) {
        // Capping the limit at the largest pack keeps the list from becoming empty. If 5000 is
        // asked for and the packs hold 1000 and 3000, the limit drops to 3000 and that one is
        // offered.
        if (pack.value.gold() >= std::min(minimumGold, largest)) keys.push_back(key);
    }
    // Packs of equal price keep the key order of the map.
    std::stable_sort(keys.begin(), keys.end(), [&packs](const std::string& a, const std::string& b) {
        return priceNumber(packs.at(a).price) < priceNumber(packs.at(b).price);
    });
    return keys;
}

Shop::Shop(Shell& shell, ShopOptions options) : ui_{shell.ui}, purchase_{shell.purchase}, options_{std::move(options)} {
    const Rect area = listArea(ui_, shell.topUI.bars, options_.inWindow);
    auto& view = add<ScrollView>(shell.engine, ScrollOptions{.size = area.size(), .friction = 0.987f});
    view.position(area.centre());

    Group& content = view.content();
    createMenuCaption(ui_, content, ui_.LOC("menu.shop"), Vec2{area.width() / 2, 90});
    // `addShelf` returns where its last panel ends, and the second shelf starts 50 below that.
    const float end = addShelf(content, {.group = "multi", .spacing = 10, .illustrated = true}, 120);
    addShelf(content, {.group = "single", .spacing = -15, .illustrated = false}, end + 50);
    view.scrollLength(content.height() + 100);
}

float Shop::addShelf(Group& content, const Shelf& shelf, float top) {
    // A missing group takes no room, so the next shelf moves up.
    if (!purchase_.packs().contains(shelf.group)) return top;
    const auto& packs = purchase_.packs().at(shelf.group);

    for (const std::string& key : packOrder(packs, options_.minimumGold)) {
        // The shelf is a temporary of the constructor and `key` belongs to the loop, so the
        // handler copies both the group pointer, which points to a literal, and the key.
        const auto onpress = [this, group = shelf.group, key](Button& button) { buy(button, group, key); };
        Group& panel = createShopPanel(ui_, content, packs.at(key), {ui_.contentWidth / 2, top}, onpress);
        // The height is read before the picture is added, so the picture cannot push the next
        // panel down.
        top += panel.height() + shelf.spacing;
        if (!shelf.illustrated) continue;
        ui_.createImageRect(panel, {.image = "res/menu/shop/multi" + key + ".png",
                                    .x = -150,
                                    .y = -50,
                                    .width = 300,
                                    .height = 280,
                                    .align = {0.5f, 0}});
    }
    return top;
}

void Shop::buy(Button& button, const std::string& group, const std::string& key) {
    // The button stays off until the outcome has faded, which prevents a second purchase of the
    // same pack by a quick press.
    button.enabled(false);
    Group& notice = add();
    swallowTouches(createBgFade(ui_, notice));
    TextGroup& text = ui_.createMultiText(notice, {.text = ui_.LOC("purchase.initiated"),
                                                   .x = ui_.centerX,
                                                   .y = ui_.centerY,
                                                   .size = 48,
                                                   .font = FONT::coiny,
                                                   .shadow = Shadow{0, 4},
                                                   .w = 680});

    // The notice is drawn before the store takes over the screen.
    ui_.timers.delay(1ms, notice, [this, group, key, &notice, &text, &button] {
        purchase_.buy(group, key, notice, [this, &notice, &text, &button](const std::optional<RewardMap>& value) {
            showOutcome(value.has_value(), notice, text, button);
        });
    });
}

void Shop::showOutcome(bool bought, Group& notice, TextGroup& text, Button& button) {
    text.setText(ui_.LOC(bought ? "purchase.done" : "purchase.fail"));
    if (bought) call(options_.onbuy);
    // `onbuy` may have removed the shop, as the one from `showShop` does. Notice, text and button
    // belong to it and must not be used after that.
    if (killed()) return;

    const auto finish = [&notice, &button] {
        notice.kill();
        button.enabled(true);
    };
    // The text rises by 10 in the first half second, then by 20 more while it fades. After one
    // second the notice goes and the pack can be bought again.
    ui_.tweens.by(text, {.y = -10}, {.time = 500ms, .easing = Easing::outQuad});
    ui_.tweens.by(text, {.y = -20, .alpha = -1},
                  {.time = 500ms, .delay = 500ms, .easing = Easing::inQuad, .onComplete = finish});
}

void showShop(Shell& shell, const ShopRequest& request) {
    Ui& ui = shell.ui;
    Group& overlay = shell.engine.stage.add();
    // Makes a handler that removes the overlay first and then calls `next`, so whatever `next`
    // opens does not share the stage with the shop. It takes any arguments, to fit both `onbuy`,
    // which has none, and `onpress`, which passes a button. `next` is held by value because
    // `request` may be gone by then.
    const auto closeThen = [&overlay](Callback next) {
        return [&overlay, next = std::move(next)](auto&&...) {
            overlay.kill();
            call(next);
        };
    };

    createBgFade(ui, overlay);
    overlay.add<Shop>(
        shell, ShopOptions{.inWindow = true, .minimumGold = request.minimumGold, .onbuy = closeThen(request.onbuy)});
    const Image& bottom = createBottomPanel(ui, overlay);
    createHButton(ui, overlay,
                  {.text = ui.LOC("menu.close"),
                   .type = "y",
                   .x = ui.centerX,
                   .y = bottom.y - 100,
                   .width = 400,
                   .onpress = closeThen(request.onclose)});
}

}  // namespace tilepop
