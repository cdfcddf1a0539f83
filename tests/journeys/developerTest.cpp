#include "menuVisitor.hpp"

namespace tilepop {
namespace {

/// Taps along a row of the board until a group has used up the level's one move, and declines the offer of more.
void loseLevel(MenuVisitor& player) {
    player.wait(2s);
    for (int column = 0; column < 27 && !player.reads("game.nomoves"); ++column) {
        player.tap({63 + column % 9 * 78, 600 + column / 9 * 78});
        player.wait(2s);
    }
    player.pick("close-btn.png");
}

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
    EXPECT_FALSE(player.shell.IGNORE_BOOSTER_BAR);

    for (const char* label : {"PLAY EPISODE/LEVEL", "1", "back", "2", "3"}) player.pick(label);
    EXPECT_TRUE(player.waitFor("2 : 3"));
    loseLevel(player);
    player.choose("menu.replay");
    EXPECT_TRUE(player.waitFor("2 : 3"));
    loseLevel(player);
    player.pick("close-btn.png");
    EXPECT_EQ(player.scene(), "scenes.home");

    const auto again = player.restarted();
    EXPECT_EQ(again->data.hearts().v, 5);
    EXPECT_EQ(again->data.get(udata::level), 1);
}

}  // namespace
}  // namespace tilepop
