/*
 * Checks the developer menu behind the heart icon: closed without the switch, and with it a level
 * picker and resets that leave their mark on the data and in requests.
 */
#include "menuVisitor.hpp"

#include <gmock/gmock.h>

namespace tilepop {
namespace {

TEST(DeveloperJourney, IsOutOfReachWithoutTheSwitch) {
    MenuVisitor player;
    player.pick("currency/heart.png");
    EXPECT_EQ(player.scene(), "scenes.home");
    EXPECT_FALSE(player.shell.DEV_OPT || player.shell.IGNORE_BOOSTER_BAR);
}

TEST(DeveloperJourney, ThePickerStartsAndReplaysAnyLevelAtNoCost) {
    MenuVisitor player{{.game = {.developer = true}}};
    player.pick("currency/heart.png");
    player.pick("Boosters Bar  (OFF)");
    EXPECT_TRUE(player.sees("Boosters Bar  (ON)"));
    // The label is the opposite of the flag: "ON" means that the bar is not ignored.
    EXPECT_FALSE(player.shell.IGNORE_BOOSTER_BAR);

    // Goes into episode 1 and back out before it takes episode 2, level 3, so the way back is
    // covered too.
    for (const char* label : {"PLAY EPISODE/LEVEL", "1", "back", "2", "3"}) player.pick(label);
    EXPECT_TRUE(player.waitFor("2 : 3"));
    player.makeTheMove(false);
    player.choose("menu.replay");
    EXPECT_TRUE(player.waitFor("2 : 3"));
    player.makeTheMove(false);
    player.pick("close-btn.png");
    EXPECT_EQ(player.scene(), "scenes.home");

    // Two rounds were played, yet the saved files still hold five hearts and level 1.
    const auto again = player.restarted();
    EXPECT_EQ(again->data.hearts().v, 5);
    EXPECT_EQ(again->data.get(udata::level), 1);
}

TEST(DeveloperJourney, TheResetsActAtOnceAndAreSentToTheServer) {
    MenuVisitor player{{.udata = R"({"level": 5})", .online = true, .game = {.developer = true}}};
    player.replies["devReset"] = "{}";
    player.pick("currency/heart.png");
    player.shell.powerBar.set(3);
    for (const char* label : {"reset power", "reset level", "reset achieves"}) player.pick(label);
    EXPECT_EQ(player.data.get(udata::power), 0);
    EXPECT_EQ(player.data.get(udata::level), 1);

    // Three resets give two requests, because the power reset sends no devReset. The size is
    // asserted first, since the indexing below relies on it.
    const auto sent = player.http.sentTo("devReset");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_THAT(sent[0].body, testing::HasSubstr("level=true"));
    EXPECT_THAT(sent[1].body, testing::HasSubstr("ach=true"));
}

}  // namespace
}  // namespace tilepop
