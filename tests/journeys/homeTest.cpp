/*
 * Plays whole rounds from the home page and back, and checks what each leaves behind: hearts,
 * stars, gold, the streak, the level reached and the windows that open on the way. The traveller's
 * helpers chain the taps, and configs passed at the start bring unlocks and prices within reach of
 * a few wins. Several tests also restart from the saved files, to tell what was kept from what was
 * merely shown.
 */
#include "core/gameplay/board.hpp"
#include "core/gameplay/tasks.hpp"
#include "drive/level.hpp"
#include "menuVisitor.hpp"

#include <gmock/gmock.h>

namespace tilepop {
namespace {

/// A player who goes from the home page into levels and back.
class Traveller : public MenuVisitor {
public:
    using MenuVisitor::MenuVisitor;

    void start() {
        pick("play-btn.png");
        choose("menu.play");
    }

    // The wait at the end lets the stars land, as input on the home page is blocked until then.
    void win() {
        start();
        makeTheMove(true);
        choose("menu.continue");
        wait(4s);
    }

    /// Opens the level, and counts the pieces other than cubes that it starts with.
    Amounts startingBonuses() {
        // Needs a level that has been started, with a piece in each cell, as the pieces are read
        // without a check. Names are tallied first and the plain cubes, "basic", are dropped
        // afterwards.
        EXPECT_TRUE(drive::passIntro(*this));
        wait(3s);
        Amounts bonuses;
        for (const Cell* cell : drive::boardOf(*this)->grid.cells()) ++bonuses[std::string{cell->go()->name()}];
        bonuses.erase("basic");
        return bonuses;
    }

    bool offers(int level) const { return sees(text("menu.playlevel", {{"n", level}})); }
};

TEST(HomeJourney, AWinReturnsTheHeartAndAdvances) {
    Traveller player;
    player.start();
    player.makeTheMove(true);
    EXPECT_EQ(player.data.hearts().v, 4);
    // Read while the level is still open, for comparison with the star box on the home page.
    const int stars = drive::boardOf(player)->tasks.getStarsCount();

    player.choose("menu.continue");
    // The page goes on offering level 1 until the stars have landed; the heart is checked after
    // that too.
    EXPECT_TRUE(player.offers(1));
    player.click("play-btn.png");
    EXPECT_FALSE(player.reads("menu.selectbooster")) << "input is blocked while the stars fly";

    player.wait(4s);
    EXPECT_FALSE(player.shell.topUI.isBlocked());
    EXPECT_TRUE(player.sees(std::to_string(stars) + "/20"));
    EXPECT_EQ(player.data.hearts().v, 5);
    EXPECT_TRUE(player.restarted()->sees(player.text("menu.playlevel", {{"n", 2}})));
}

TEST(HomeJourney, TheResultTellsHowManyPlayersTheScoreBeats) {
    Traveller player{{.online = true}};
    player.replies["getLevelRate"] = R"({"rate": 0.42})";
    player.start();
    player.makeTheMove(true);
    player.wait(1s);
    EXPECT_TRUE(player.sees("42%"));
    const std::string score = "score=" + std::to_string(drive::boardOf(player)->tasks.score());
    // ElementsAre with a single matcher also demands that the request was sent just once.
    EXPECT_THAT(player.sent("getLevelRate"), testing::ElementsAre(testing::HasSubstr(score)));
}

TEST(HomeJourney, AReplayTakesAHeartAndTheBoostersChosenForIt) {
    Traveller player{{.udata = R"({"gold": 1000})"}};
    player.start();
    player.makeTheMove(false);
    player.pick("currency/b3.png");
    player.pick(std::to_string(player.data.powerups.config("b3")->price.gold()));
    // Counted after the purchase, so that the difference below is only the one booster that the
    // replay uses.
    const int held = player.data.powerups.get("b3");
    player.choose("menu.replay");

    EXPECT_EQ(player.startingBonuses(), (Amounts{{"fan", 1}}));
    EXPECT_EQ(player.data.powerups.get("b3"), held - 1);
    // Five hearts, less one for the start and one for the replay.
    EXPECT_EQ(player.data.hearts().v, 3);
}

TEST(HomeJourney, EveryWayOutOfARefusedReplayLeadsHome) {
    for (const bool refills : {false, true}) {
        Traveller player{{.config = R"({"game": {"refill": {"price": {"gold": 70}}}})"}};
        // Leaves one heart, which the start takes, so the replay is refused. The loop leaves that
        // window once with a refill bought and once without.
        player.data.hearts(-4);
        player.start();
        player.makeTheMove(false);
        player.choose("menu.replay");
        EXPECT_TRUE(player.reads("game.nohearts"));
        if (refills) player.pick("70");

        player.pick("close-btn.png");
        EXPECT_EQ(player.scene(), "scenes.home");
        player.pick("play-btn.png");
        EXPECT_TRUE(player.reads("menu.selectbooster"));
    }
}

TEST(HomeJourney, AStartWithoutHeartsOffersARefillAndComesBack) {
    Traveller player{{.config = R"({"game": {"refill": {"price": {"gold": 70}}}})"}};
    player.data.hearts(-5);
    player.start();
    EXPECT_TRUE(player.reads("game.nohearts"));
    player.pick("70");
    // The price of 70 comes out of the 100 gold that a new player has here.
    EXPECT_EQ(player.data.get(udata::gold), 30);
    EXPECT_EQ(player.restarted()->data.hearts().v, 5);

    // Play is pressed without opening the level window again: it must have come back once the
    // refill was bought.
    player.choose("menu.play");
    EXPECT_EQ(player.scene(), "scenes.gameplay");
}

TEST(HomeJourney, TheStreakUnlocksGrowsAndIsLostWithAnAbandonedLevel) {
    Traveller player{{.config = R"({"game": {"powerbar": {"l": 1}}})"}};
    player.win();
    EXPECT_TRUE(player.reads("game.unlockpowerbar"));
    player.choose("menu.ok");
    player.win();
    player.start();
    // The bar unlocks with the first win and grows with the second, so the third level starts with
    // two bonuses.
    EXPECT_EQ(player.startingBonuses(), (Amounts{{"bomb", 1}, {"line", 1}}));
    // The restart happens in the middle of the level, which counts as abandoning it and empties
    // the bar.
    EXPECT_EQ(player.restarted()->shell.powerBar.level(), 0);
}

TEST(HomeJourney, AfterTheLastLevelThePageWaitsForMore) {
    // With two episodes at most, level 6 is the last, and winning it leaves the number at 6.
    Traveller player{{.udata = R"({"level": 6})", .config = R"({"game": {"episode": {"max": 2}}})"}};
    player.win();
    player.pick("play-btn.png");
    EXPECT_FALSE(player.reads("menu.selectbooster"));
    EXPECT_EQ(player.data.get(udata::level), 6);

    // The same local record now meets a config without that limit. The udata passed in still says
    // 6, so the 7 can only come from the win kept in the record.
    const MenuVisitor updated{
        {.udata = R"({"level": 6})", .ulocal = player.files.memory.at({Folder::documents, "ulocal.orv"})}};
    EXPECT_EQ(updated.data.get(udata::level), 7);
    EXPECT_TRUE(updated.sees("res/art/3.jpg"));
}

TEST(HomeJourney, TeamsAreAnnouncedOnce) {
    // The first win reaches level 2 and brings the announcement. After the second only the red
    // marker is left.
    Traveller player{{.config = R"({"team": {"level": 2}})"}};
    player.win();
    player.choose("menu.gotit");
    player.win();
    EXPECT_FALSE(player.reads("team.unlocked.c"));
    EXPECT_TRUE(player.sees("marker-red.png"));
}

TEST(HeroJourney, ANewHeroIsPointedAtAndChosenInAPickerThatWrapsAround) {
    // After one win the player is at level 2, which frees Bunny, while Fox stays locked until 12.
    Traveller player{{.config = R"({"hero": [{"name": "Cat", "power": "b7", "l": 1},
        {"name": "Bunny", "power": "b8", "l": 2}, {"name": "Fox", "power": "b10", "l": 12}]})"}};
    player.win();
    player.pick("play-btn.png");
    EXPECT_TRUE(player.waitFor("harrow.png"));

    // Before the hero has appeared.
    player.click("btn-hero.png");
    // Steps backwards from Cat, past the start of the list, to Fox. Being free at level 12, Fox
    // asks for a win at level 11 and offers no select button; the next step reaches Bunny.
    player.click("window/arrow.png");
    EXPECT_TRUE(player.sees(player.text("menu.winlevel", {{"l", 11}})));
    EXPECT_FALSE(player.reads("menu.select"));

    player.pick("window/arrow.png");
    player.choose("menu.select");
    EXPECT_EQ(player.shell.getHero().name, "Bunny");
    EXPECT_TRUE(player.reads("menu.selectbooster"));
    // One handler left means that the picker has closed and only the level window is open.
    EXPECT_EQ(player.shell.backKey.attached(), 1);
    player.wait(2s);
    EXPECT_FALSE(player.sees("harrow.png"));
}

}  // namespace
}  // namespace tilepop
