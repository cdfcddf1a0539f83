/*
 * Covers the parts of the shell that outlast a single page: counters, heart timer, star chest,
 * tabs, flying rewards, and the offer windows with their shop and video ads. Most checks depend on
 * timing, so they either watch a value change frame by frame or shift the game's clock and wait
 * for the display to follow.
 */
#include "app/app.hpp"
#include "core/widgets/fillEffect.hpp"
#include "core/windows/shop.hpp"
#include "core/windows/smallWnd.hpp"
#include "data/purchase.hpp"
#include "engine/particles/emitter.hpp"
#include "engine/skeleton/animationState.hpp"
#include "menuVisitor.hpp"
#include "umbo/ads/main.hpp"
#include "utils/upgrade.hpp"

#include <gmock/gmock.h>

namespace tilepop {
namespace {

using testing::ElementsAre;

TEST(TopBar, GoldRollsByHalves) {
    MenuVisitor player{{.udata = R"({"gold": 0})"}};
    const RollingCounter& gold = *player.shell.topUI.counters.counter("gold");
    const auto rollTo = [&](int amount) {
        player.data.set(udata::gold, amount);
        std::vector<int> shown;
        // Notes each new value as it appears. The loop ends at the target, or when the counter
        // stays unchanged until `waitUntil` gives up, so a stuck counter yields a short list and
        // not a hang.
        for (int last = gold.cValue(); last != amount && player.waitUntil([&] { return gold.cValue() != last; });) {
            shown.push_back(last = gold.cValue());
        }
        return shown;
    };
    // Each step covers half of the remaining distance, rounded down: from 75 the gap of 25 adds
    // 12. The last step is at least 1, or the counter would stay at 99.
    EXPECT_THAT(rollTo(100), ElementsAre(50, 75, 87, 93, 96, 98, 99, 100));
    // On the way down the half of -5 rounds to -3, so the first step lands on 97.
    EXPECT_THAT(rollTo(95), ElementsAre(97, 96, 95));
}

TEST(TopBar, CountsDownToTheNextHeartAndAddsIt) {
    MenuVisitor player{{.config = R"({"heart": {"max": 5, "time": 65}})"}};
    const RollingCounter& hearts = *player.shell.topUI.counters.counter("heart");
    // Leaves 3 of 5 hearts, so the timer has to run twice before the bar reads full.
    player.data.hearts(-2);
    EXPECT_TRUE(player.waitFor("01:04", 2s));
    EXPECT_TRUE(player.waitFor("00:00", 66s));
    // At 00:00 the heart has not arrived yet; it is added shortly afterwards.
    EXPECT_EQ(hearts.cValue(), 3);
    player.wait(1500ms);
    EXPECT_EQ(hearts.cValue(), 4);
    EXPECT_TRUE(player.waitFor(player.text("menu.full"), 66s));
}

TEST(TopBar, UnlimitedHeartsCountDownAndOfferNoRefill) {
    MenuVisitor player;
    player.data.heartsUp({.v = 5, .max = 5, .t = 1, .expire = player.data.now() + 7200});
    // Two hours are shown as minutes, not as 02:00:00.
    EXPECT_TRUE(player.waitFor("119:59", 2s));
    EXPECT_TRUE(player.sees("heart-inf.png"));
    player.tap({243, 72});
    player.wait(500ms);
    // An open window would have attached itself to the back key, so zero means that the tap
    // offered nothing.
    EXPECT_EQ(player.shell.backKey.attached(), 0);
}

TEST(TopBar, ThePlusBesideTheGoldOpensTheShop) {
    MenuVisitor player;
    player.tap({player.shell.ui.centerX + 318, player.shell.topUI.bars.base + 68});
    player.wait(500ms);
    EXPECT_EQ(player.scene(), "scenes.shop");
    EXPECT_TRUE(player.shell.topUI.tabs.tab("shop").current());
}

TEST(TopBar, TheChestLoopsFromTheFrameAfterItsBirth) {
    // A plain game is used because `MenuVisitor` waits for the home page, and by then the first
    // frame is long over.
    drive::Game game;
    const AnimationState& chest = game.app().shell().topUI.starChest.chest().state();
    EXPECT_EQ(chest.current(0), nullptr);
    game.frames(1);
    ASSERT_NE(chest.current(0), nullptr);
    EXPECT_EQ(chest.current(0)->animation, "Heder_loop");
    EXPECT_TRUE(chest.current(0)->loop);
}

/// Every node from `node` down, in the order they are drawn.
void drawingOrder(const Node& node, std::vector<const Node*>& order) {
    // A parent comes before its children and siblings follow in order, so a later place in the
    // list is drawn above an earlier one.
    order.push_back(&node);
    if (const auto* group = dynamic_cast<const Group*>(&node)) {
        for (std::size_t index = 0; index < group->numChildren(); ++index) drawingOrder(group->child(index), order);
    }
}

TEST(TopBar, AFullStarBoxSparksAboveTheWindowsOfTheShell) {
    MenuVisitor player;
    const ModalWnd& window = createSmallWnd(player.shell, player.shell.topUI, {.type = Offer::cancel});
    player.wait(1s);
    const auto emitters = [&player, &window] {
        std::vector<const Node*> order;
        drawingOrder(player.engine.stage, order);
        std::map<const Node*, std::ptrdiff_t> places;
        for (std::size_t place = 0; place < order.size(); ++place) {
            if (dynamic_cast<const Emitter*>(order[place])) places[order[place]] = static_cast<std::ptrdiff_t>(place);
        }
        // The window's place is its distance from the front of the same list, so it can be
        // compared with the emitters' places.
        return std::pair{places, std::find(order.begin(), order.end(), &window) - order.begin()};
    };
    // Emitters that were there beforehand are noted so that only the new ones are judged.
    const auto before = emitters().first;

    player.engine.events.send(StarsEvent{.value = 20, .max = 20});
    player.frames(2);
    const auto [after, windowPlace] = emitters();
    int sparks = 0;
    for (const auto& [emitter, place] : after) {
        if (before.contains(emitter)) continue;
        ++sparks;
        EXPECT_GT(place, windowPlace);
    }
    EXPECT_EQ(sparks, 5);
}

TEST(TopBar, TheChestExplainsItselfAndReturns) {
    MenuVisitor player;
    // The second visit shows that the chest can be pressed again after its window was closed.
    for (int visit = 0; visit < 2; ++visit) {
        player.tap({375, 80});
        EXPECT_FALSE(player.reads("menu.chest")) << "the window opens on the frame after the press";
        player.frames(1);
        EXPECT_TRUE(player.reads("menu.chest"));
        EXPECT_TRUE(player.waitFor(player.text("menu.chest"), 1s));
        player.choose("menu.close");
        EXPECT_FALSE(player.reads("menu.chest"));
    }
    player.winLevel(2);
    EXPECT_TRUE(player.sees("2/20"));
}

TEST(Tabs, PagesSlideInFromTheirOwnSide) {
    MenuVisitor player;
    const auto entersAt = [&](const char* page) {
        player.shell.topUI.openPage(page);
        player.frames(3);
        // Read three frames in, while the page is still sliding: positive means that it enters
        // from the right, negative from the left.
        const float x = player.engine.scenes.current()->x;
        player.wait(300ms);
        return x;
    };
    EXPECT_GT(entersAt("options"), 0);
    EXPECT_LT(entersAt("home"), 0);
    // This page appears in place without a slide, and the home tab is no longer marked.
    EXPECT_EQ(entersAt("developer"), 0);
    EXPECT_FALSE(player.shell.topUI.tabs.tab("home").current());
}

TEST(Rewards, TheCounterClimbsAsTheIconsLand) {
    MenuVisitor player{{.udata = R"({"gold": 0})"}};
    std::vector<int> steps;
    const auto note = [&] { steps.push_back(player.shell.topUI.counters.counter("gold")->cValue()); };
    // The same function is passed for both callbacks, so every call of either adds the counter's
    // value to one list.
    fillEffect(player.shell, "gold", 40, {300, 600}, note, note);
    player.wait(3s);
    // Fifteen values share 40 gold: the k-th is 40 * k / 15 rounded down, so 2, 5, 8 and so on.
    // Taking the share of the total each time, and not adding a rounded 2, makes the last one
    // exactly 40.
    EXPECT_THAT(steps, ElementsAre(2, 5, 8, 10, 13, 16, 18, 21, 24, 26, 29, 32, 34, 37, 40));
}

TEST(Rewards, AreCreditedAndSavedEvenWhenALevelCancelsEverything) {
    MenuVisitor player;
    rewardApplyFX(player.shell, {{"gold", 50}, {"b1", 2}}, {300, 600});
    player.wait(500ms);
    EXPECT_EQ(player.shell.data.get(udata::gold), 100);
    EXPECT_EQ(player.savedGoods(), (Amounts{{"b1", 2}, {"gold", 150}})) << "a restart before the gold lands has it";
    // Cancels the timed effects while the gold is in flight, as entering a level does. The live
    // value must still reach 150.
    cleanTimed(player.engine);
    player.wait(3s);
    EXPECT_EQ(player.shell.data.get(udata::gold), 150);
    EXPECT_EQ(player.savedGoods(), (Amounts{{"b1", 2}, {"gold", 150}}));
}

// Shared ground for the offer windows: 260 gold, a price of 100 for more moves, and one video that
// gives 3 moves. `result` stays empty until the offer closes, so an empty value means that it is
// still undecided.
struct Offers : testing::Test {
    MenuVisitor player{{.udata = R"({"gold": 260})",
                        .config = R"({"game": {"moves": {"price": {"gold": 100}}, "adtries": 1, "admoves": 3}})"}};
    std::optional<OfferResult> result;

    void open(SmallWndOptions options) {
        // Replaces any `onclose` given by the test, so that the outcome always ends up in
        // `result`.
        options.onclose = [this](OfferResult given, ModalWnd&) { result = given; };
        createSmallWnd(player.shell, player.shell.topUI, options);
    }
};

TEST_F(Offers, AShopWhoseOfferWasClosedUnderItChargesNothing) {
    // With three tries the price is 3 * 100 = 300, more than the 260 at hand, so pressing it leads
    // to the shop.
    open({.type = Offer::nomoves, .tries = 3});
    player.pick("300");
    EXPECT_TRUE(player.sees("buy-btn.png"));
    EXPECT_FALSE(result);

    // Closes the offer underneath while the shop stays open, which is why a pack can still be
    // bought below.
    player.key(Key::back);
    EXPECT_FALSE(result.value().accepted);
    const auto& packs = player.shell.purchase.packs().at("multi");
    const PackRecord& pack = packs.at(packOrder(packs, 0).front());  // The simulator's prices order them at random.
    player.pick(pack.price);
    player.wait(2s);
    EXPECT_FALSE(player.sees("buy-btn.png"));
    // The full gold of the pack is added and the 300 is not taken, as the offer no longer waits
    // for it.
    EXPECT_EQ(player.data.get(udata::gold), 260 + pack.value.gold());
}

TEST_F(Offers, AVideoIsOfferedWhileTriesAreLeftAndGivesItsMoves) {
    player.shell.ads.setup(player.data.config("ads").data, "42");
    // One video is allowed and one has been used, so the button is missing. The offer further down
    // starts from zero and has it.
    open({.type = Offer::nomoves, .adstry = 1});
    EXPECT_FALSE(player.sees("video.png"));
    player.pick("close-btn.png");
    EXPECT_FALSE(result.value().accepted);

    open({.type = Offer::nomoves, .adstry = 0});
    player.pick("video.png");
    player.wait(3s);
    EXPECT_EQ(result.value().admoves, 3);
    EXPECT_EQ(player.data.get(udata::gold), 260);
}

TEST_F(Offers, TheHeartsOfferClosesWhenAHeartComes) {
    player.data.hearts(-5);
    open({.type = Offer::nohearts});
    player.wait(1s);
    // Moves the clock by the time one heart takes. The heart that arrives makes the offer
    // pointless, and it closes as not accepted.
    player.clock.shift(player.data.cfg().heart.time);
    player.wait(1s);
    EXPECT_FALSE(result.value().accepted);
}

TEST_F(Offers, TheHeartsCountdownIsRedrawnOnceASecondAtMost) {
    player.data.hearts(-5);
    open({.type = Offer::nohearts});
    player.wait(1s);
    // The top bar counts down too, and redraws far more often.
    const auto countdowns = [this] {
        std::set<std::string> shown;
        for (const std::string& text : player.texts()) {
            // Picks texts of the form "mm:ss". They go into a set, so the bar and the window count
            // as one while they agree and as two while they differ.
            if (text.size() == 5 && text[2] == ':') shown.insert(text);
        }
        return shown.size();
    };
    player.clock.shift(60);
    // Agreement after the shift means that the window has just redrawn. The next shift therefore
    // falls early in its one-second interval, which leaves room for the 200 ms check below.
    ASSERT_TRUE(player.waitUntil([&] { return countdowns() == 1; }, 1s));

    player.clock.shift(60);
    player.wait(200ms);
    EXPECT_EQ(countdowns(), 2) << "the window has not redrawn yet";
    player.wait(1s);
    EXPECT_EQ(countdowns(), 1);
    EXPECT_FALSE(result);
}

TEST(Video, OnAPhoneHushesTheMusicUntilItEnds) {
    MenuVisitor player{{.config = R"({"game": {"adtries": 1, "admoves": 3}})",
                        .online = true,
                        .game = {.platform = DeviceKind::android}}};
    std::optional<OfferResult> result;
    createSmallWnd(
        player.shell, player.shell.topUI,
        {.type = Offer::nomoves, .adstry = 0, .onclose = [&result](OfferResult given, ModalWnd&) { result = given; }});
    player.pick("video.png");
    EXPECT_TRUE(player.sees("Test video"));
    EXPECT_EQ(player.shell.ui.audio.currentMusic(), "");

    player.wait(4s);
    EXPECT_EQ(result.value().admoves, 3);
    // The video has ended and its moves are granted; the menu music must be back without a change
    // of page.
    EXPECT_EQ(player.shell.ui.audio.currentMusic(), "menu");
}

}  // namespace
}  // namespace tilepop
