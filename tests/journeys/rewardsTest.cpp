/*
 * Follows rewards from the moment they are granted until they are counted: the star box, chests,
 * the hourly time box and the gallery that reveals a new episode. Boosters and gold go into the
 * saved files at once, while the gold on screen waits for its icons to land. The tests therefore
 * read the live data and the files separately, and quit at awkward moments to see that a reward is
 * credited exactly once.
 */
#include "core/widgets/fillEffect.hpp"
#include "core/windows/chestWnd.hpp"
#include "menuVisitor.hpp"

namespace tilepop {
namespace {

void openAndClaim(MenuVisitor& player) {
    player.choose("menu.open");
    player.key(Key::back);  // There is no way around the reward.
    player.choose("menu.claim");
    // Long enough for the icons to land; before that the live gold is still the old amount.
    player.wait(4s);
    EXPECT_FALSE(player.reads("menu.claim"));
}

TEST(StarBoxJourney, FillsOpensAndIsEmptyAgain) {
    MenuVisitor player{
        {.config = R"({"starbox": {"stars": 5, "reward": {"gold": 70, "powerups": null, "heart": 1}}})"}};
    // Makes room for the heart in the reward: 5 - 2 + 1 gives the 4 expected after the restart.
    player.data.hearts(-2);
    player.winLevel(3);
    EXPECT_TRUE(player.sees("3/5"));
    // 3 + 2 reaches the 5 stars of the configured box, which makes it claimable.
    player.winLevel(2);

    player.choose("menu.CLAIM");
    openAndClaim(player);
    const auto again = player.restarted();
    EXPECT_EQ(again->data.get(udata::gold), 170);
    EXPECT_EQ(again->data.hearts().v, 4);
    EXPECT_TRUE(again->sees("0/5"));

    player.tap({375, 84});
    EXPECT_TRUE(player.waitFor(player.text("menu.chest"))) << "the chest is back in the bar";
}

TEST(ChestJourney, AChestThatTheServerGaveSurvivesAQuitAtEveryStepOnce) {
    // As a team's help or a tournament's prize hands it over: the reward holds the chest and some gold of its own.
    const std::vector<std::vector<std::string>> steps{{}, {"menu.open"}, {"menu.open", "menu.claim"}};
    for (const auto& choices : steps) {
        MenuVisitor player{{.config = R"({"chest": {"2": {"gold": 7, "powerups": null}}})"}};
        // The gold comes to 100 + 20 from the reward itself + 7 from chest 2 = 127, however far
        // the player gets before quitting.
        rewardApplyFX(player.shell, {{"chest", 2}, {"gold", 20}}, {375, 600});
        player.wait(300ms);
        for (const std::string& choice : choices) player.choose(choice);
        player.key(Key::back);
        player.key(Key::back);
        ASSERT_TRUE(player.system.exitRequested) << choices.size();
        player.wait(4s);
        EXPECT_EQ(player.data.get(udata::gold), 127) << choices.size();
        EXPECT_EQ(player.savedGoods(), (Amounts{{"gold", 127}})) << choices.size();
    }
}

TEST(ChestJourney, EachChestCreditsBoostersAtOnceAndGoldWhenItHasLanded) {
    // Nulls take out the packaged boosters with those keys, which leaves chest 1 with a fixed
    // prize of 50 gold and two b3.
    MenuVisitor player{
        {.config = R"({"chest": {"1": {"gold": 50, "powerups": {"b2,b1,b3": null, "b5,b4,b7,b6": null, "b3": 2}},
                                               "2": {"gold": 7, "powerups": null}}})"}};
    claimChest(player.shell, 1);
    player.choose("menu.open");
    player.choose("menu.claim");
    // The icons are still in flight: the live value is 100 while the files already hold 150.
    EXPECT_EQ(player.shell.data.get(udata::gold), 100);
    EXPECT_EQ(player.savedGoods(), (Amounts{{"gold", 150}, {"b3", 2}})) << "a restart before the gold lands has it";
    player.wait(3s);
    EXPECT_EQ(player.shell.data.get(udata::gold), 150);
    EXPECT_EQ(player.savedGoods(), (Amounts{{"gold", 150}, {"b3", 2}}));

    claimChest(player.shell, 2);
    openAndClaim(player);
    // 150 + 7 = 157, so the second chest adds its own prize and does not repeat the first.
    EXPECT_EQ(player.savedGoods(), (Amounts{{"gold", 157}, {"b3", 2}}));
}

TEST(ChestJourney, AnEmptyChestCanBeClosed) {
    MenuVisitor player{{.config = R"({"chest": null})"}};
    claimChest(player.shell, 1);
    player.choose("menu.open");
    // With nothing to claim the window offers to close instead. Opening a tab afterwards shows
    // that nothing is left blocking the screen.
    player.choose("menu.close");
    player.openTab("options");
    EXPECT_EQ(player.scene(), "scenes.options");
}

// A player whose time box takes an hour to fill and holds a fixed prize. Shifting the clock
// replaces the hour's wait, and the box can be filled again in the same test.
class TimeBoxJourney : public testing::Test {
protected:
    void openWhenReady() {
        player.clock.shift(3600);
        ASSERT_TRUE(player.waitFor(player.text("ch.status.claim"), 2s));
        player.pick("events/timebox.png");
    }

    MenuVisitor player{{.config = R"({"timebox": {"time": 3600, "reward":
        {"gold": 50, "powerups": {"b2,b1,b3": null, "b5,b4,b7,b6": null, "b1": 1, "b6": 3}}}})"}};
};

TEST_F(TimeBoxJourney, WaitsSpinsAndStopsOnTheReward) {
    EXPECT_TRUE(player.waitFor("59:55", 6s));
    player.pick("events/timebox.png");
    // Before the hour is over the window opens but has no button to spin.
    EXPECT_FALSE(player.reads("menu.spin"));

    openWhenReady();
    player.choose("menu.spin");
    ASSERT_TRUE(player.waitFor(player.text("menu.claim")));
    // The three reels are 134 apart around the screen's centre, at x = 241, 375 and 509. Each
    // prize must have stopped within 10 of its place.
    float column = 375 - 134;
    for (const char* icon : {"currency/b1.png", "currency/b6.png", "currency/gold.png"}) {
        const Vec2 shown = player.find(icon).value().bounds.centre();
        EXPECT_LT((shown - Vec2{column, 667 - 120}).length(), 10) << icon;
        column += 134;
    }

    player.choose("menu.claim");
    player.wait(4s);
    EXPECT_EQ(player.savedGoods(), (Amounts{{"gold", 150}, {"b1", 1}, {"b6", 3}}));
    EXPECT_FALSE(player.restarted()->reads("ch.status.claim"));
}

TEST_F(TimeBoxJourney, TheBackKeyCreditsOnceInEveryState) {
    int rounds = 0;
    // The back key comes before the spin, one second into it, and eight seconds after its start.
    for (const Millis spinning : {0s, 1s, 8s}) {
        openWhenReady();
        if (spinning > 0s) player.choose("menu.spin");
        player.wait(spinning);
        player.key(Key::back);
        player.wait(8s);
        ++rounds;
        EXPECT_FALSE(player.reads("menu.dailybonuses"));
        // Each round adds the whole prize once, so after the third there are 250 gold, 3 b1 and 9
        // b6.
        EXPECT_EQ(player.savedGoods(), (Amounts{{"gold", 100 + 50 * rounds}, {"b1", rounds}, {"b6", 3 * rounds}}));
    }
}

TEST(TimeBoxIcon, IsAbsentWithoutItsConfiguration) {
    EXPECT_FALSE(MenuVisitor{{.config = R"({"timebox": null})"}}.sees("events/timebox.png"));
}

TEST(GalleryJourney, UnlocksANewEpisodeAndIsSwiped) {
    // Level 3 is the last of the first episode, so winning it unlocks levels 4 to 6. A prompt
    // after each level is configured to show that the new episode suppresses it.
    MenuVisitor player{{.udata = R"({"level": 3})", .config = R"({"rate": {"every": 1}})"}};
    const auto inFront = [&player](int first, int last) {
        const auto card = player.find(player.text("menu.elevels", {{"l1", first}, {"l2", last}}));
        // A card may be found while it is off to the side, so it counts as in front only within 3
        // of the centre.
        return card && std::abs(card->bounds.centre().x - 375) < 3;
    };
    const auto swipe = [&player](float by) {
        player.drag({375, 600}, {375 + by, 600});
        player.wait(1s);
    };

    player.winLevel(3);
    EXPECT_FALSE(player.reads("menu.close")) << "not before the card is uncovered";
    ASSERT_TRUE(player.waitFor(player.text("menu.close")));
    EXPECT_TRUE(inFront(4, 6));
    swipe(-170);
    EXPECT_TRUE(inFront(4, 6)) << "a short swipe springs back";
    swipe(-200);
    swipe(-200);
    EXPECT_TRUE(inFront(7, 9));
    EXPECT_TRUE(player.sees("art/e/lock.png"));
    // Two swipes lead from the third episode to the first; the extra one shows that the row stops
    // at its end.
    for (int step = 0; step < 3; ++step) swipe(200);
    EXPECT_TRUE(inFront(1, 3));

    player.choose("menu.close");
    EXPECT_TRUE(player.sees("art/2.jpg"));
    EXPECT_TRUE(player.system.alerts.empty()) << "no rate prompt follows a new episode";

    player.pick("events/gallery.png");
    // Although the gallery was closed at the first episode, it opens again at the one being
    // played.
    EXPECT_TRUE(inFront(4, 6));
    player.key(Key::back);
    EXPECT_FALSE(inFront(4, 6));
}

}  // namespace
}  // namespace tilepop
