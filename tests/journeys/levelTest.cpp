/*
 * Plays levels from the intro to the way home and checks the board together with hearts, gold and
 * the streak. Small layouts decide the outcome: an easy one is won by the bot, a hopeless one runs
 * out of moves and leads to the offers. From there the tests answer window after window, by title
 * and button, and follow what each choice costs. The rest covers the pause menu, the tutorial, the
 * text commands and a level that cannot be built.
 */
#include "bot/player.hpp"
#include "core/gameplay/board.hpp"
#include "core/gameplay/tasks.hpp"
#include "drive/commands.hpp"
#include "drive/level.hpp"
#include "menuVisitor.hpp"
#include "umbo/ads/main.hpp"

namespace tilepop {
namespace {

constexpr const char* easyLayout = R"({"mvs": 9, "tsk": {"1.2": 25}, "c": [1, 4, 5, 6]})";
// Two moves cannot meet a goal of 99, so play ends in the offer of more moves.
constexpr const char* hopelessLayout = R"({"mvs": 2, "tsk": {"1.1": 99}, "c": [1, 6]})";
constexpr const char* videoButton = "window/video.png";
constexpr const char* closeButton = "close-btn.png";

// Adds the steps of a level to the visitor: start it, let the bot finish it, answer the windows
// that follow.
class LevelVisitor : public MenuVisitor {
public:
    using MenuVisitor::MenuVisitor;

    // Looks the board up at each call, so that a replay is not read through an old reference. It
    // can be used only while a level is open.
    Board& board() { return *drive::boardOf(*this); }
    int hearts() { return data.hearts().v; }

    // A failed ASSERT leaves only this helper, not the test that called it.
    void startLevel() { ASSERT_TRUE(drive::enterLevel(*this) && drive::passIntro(*this)); }

    void playUntilOver() {
        bot::Player player{*this, board()};
        player.play();
        // An empty fault means that the bot found nothing to report.
        EXPECT_EQ(player.fault(), "");
    }

    /// Waits for a window by its title and presses one of its buttons.
    void answer(std::string_view titleKey, std::string_view button) {
        ASSERT_TRUE(waitFor(text(titleKey))) << titleKey;
        wait(1s);
        pick(button);
    }

    bool arrivesHome() {
        // The name of the scene is not enough: the change of scenes must have ended as well.
        return waitUntil([this] { return scene() == "scenes.home" && !engine.scenes.isChanging(); });
    }
};

TEST(Level, AWinLeadsThroughTheBonusTimeAndTheChestToTheNextLevel) {
    LevelVisitor game{{.layout = easyLayout}};
    ASSERT_TRUE(drive::enterLevel(game));
    EXPECT_EQ(game.hearts(), 4);
    game.wait(900ms);
    // Touches the screen during the intro; the gate must stay blocked until passIntro has run.
    game.tap({375, 1000});
    game.wait(2s);
    EXPECT_TRUE(game.board().gate.isBlocked) << "a touch before the bubble has popped starts nothing";

    ASSERT_TRUE(drive::passIntro(game));
    game.playUntilOver();
    ASSERT_TRUE(game.board().ending.isGameWon());
    // Once the level is won, the pause button must not open the menu, whose quit button is
    // power.png.
    game.click("pause.png");
    EXPECT_FALSE(game.sees("power.png"));
    EXPECT_TRUE(game.waitFor("trail.png"));

    ASSERT_TRUE(game.waitFor(game.text("menu.continue")));
    const int stars = game.board().tasks.getStarsCount();
    // The bonus time has used up the moves that were left over.
    EXPECT_EQ(game.board().tasks.moves(), 0);
    EXPECT_TRUE(game.sees(std::to_string(game.board().tasks.score())));
    game.wait(4s);
    game.choose("menu.continue");

    ASSERT_TRUE(game.arrivesHome());
    EXPECT_TRUE(game.waitFor("Level 2"));
    // The box was empty before, so its progress equals the stars of this one win.
    EXPECT_EQ(game.data.starBox.progress()->value, stars);
    EXPECT_EQ(game.hearts(), 5);
    game.wait(2s);
    game.startLevel();
    EXPECT_EQ(game.board().tasks.moves(), 9);
    EXPECT_EQ(game.board().tasks.score(), 0);
}

TEST(Level, MovesGetDearerUntilThePlayerDeclinesAndReplays) {
    LevelVisitor game{{.udata = R"({"gold": 350})", .layout = hopelessLayout}};
    game.startLevel();
    // From 350 gold, the first offer takes 100 and leaves 250, the second takes 200 and leaves 50.
    // Each gives five moves.
    for (const auto& [price, goldLeft] : {std::pair{"100", 250}, {"200", 50}}) {
        game.playUntilOver();
        game.answer("game.nomoves", price);
        EXPECT_EQ(game.board().tasks.moves(), 5);
        EXPECT_EQ(game.data.get(udata::gold), goldLeft);
    }

    game.playUntilOver();
    game.answer("game.nomoves", closeButton);
    game.answer("game.over", game.text("menu.replay"));
    ASSERT_TRUE(drive::passIntro(game));
    // The start and the replay have taken one heart each.
    EXPECT_EQ(game.hearts(), 3);
    EXPECT_EQ(game.board().tasks.moves(), 2);

    game.playUntilOver();
    EXPECT_TRUE(game.waitFor("100")) << "the price starts anew";
    game.answer("game.nomoves", closeButton);
    game.answer("game.over", closeButton);
    ASSERT_TRUE(game.arrivesHome());
    EXPECT_EQ(game.shell.getCurrentLevel(), 1);
}

TEST(Level, BoostersOfAPackBoughtForMovesShowOnTheirButtons) {
    // 50 gold is less than the price of 100, so pressing the price leads to the packs instead.
    LevelVisitor game{{.udata = R"({"gold": 50})", .layout = hopelessLayout}};
    game.startLevel();
    const auto plusBadges = [&] {
        const std::vector<drive::Seen> seen = drive::lookAt(game.engine);
        return std::ranges::count_if(seen, [](const drive::Seen& one) { return one.matches("marker-plus.png"); });
    };
    // The fourth button belongs to the hero, so its booster is asked for rather than written down.
    const std::vector<std::string> row{"b4", "b5", "b6", game.shell.getHero().power};
    EXPECT_EQ(plusBadges(), 4);

    game.playUntilOver();
    game.answer("game.nomoves", "100");
    ASSERT_TRUE(game.waitFor("buy-btn.png"));
    game.wait(1s);
    game.pick("buy-btn.png");
    game.wait(1s);
    // The five moves arrive without a second press on the price: buying the pack completes the
    // purchase.
    EXPECT_EQ(game.board().tasks.moves(), 5);
    const auto empty =
        std::ranges::count_if(row, [&](const std::string& id) { return game.data.powerups.get(id) <= 0; });
    // Without this, a pack with nothing for the row would let the comparison below pass with all
    // four badges unchanged.
    ASSERT_LT(empty, 4) << "the pack brings boosters of the row";
    EXPECT_EQ(plusBadges(), empty);
}

TEST(Level, AVideoGivesItsMovesOnceAndLeavesThePriceAlone) {
    LevelVisitor game{{.config = R"({"game": {"adtries": 1, "admoves": 3}})", .layout = hopelessLayout}};
    game.shell.ads.setup(game.data.config("ads").data, "42");
    game.startLevel();
    game.playUntilOver();
    game.answer("game.nomoves", videoButton);
    game.wait(3s);
    EXPECT_EQ(game.board().tasks.moves(), 3);

    game.playUntilOver();
    // Still the first price, as the video did not count as a purchase; with one try allowed, its
    // button is gone.
    EXPECT_TRUE(game.waitFor("100"));
    game.wait(1s);
    EXPECT_FALSE(game.sees(videoButton));
}

// A streak of 2, with the bar unlocked from level 0 so that it counts in the first level.
const VisitOptions onAStreak{
    .udata = R"({"power": 2})", .config = R"({"game": {"powerbar": {"l": 0}}})", .layout = hopelessLayout};

TEST(Level, AStreakBringsBonusesAndASecondOffer) {
    LevelVisitor game{onAStreak};
    game.startLevel();
    EXPECT_EQ(game.board().grid.cellsWhere([](const Cell& cell) { return cell.go_is_a("bonus"); }).size(), 2);

    game.playUntilOver();
    game.answer("game.nomoves", closeButton);
    // Declining the first offer brings a second that warns of the streak, at the same price.
    // Paying there keeps the streak at 2.
    game.answer("game.powerbar", "100");
    EXPECT_EQ(game.board().tasks.moves(), 5);
    EXPECT_EQ(game.shell.powerBar.level(), 2);
}

TEST(Level, TheMenuSwitchesTheSoundAndAsksTwiceBeforeEndingAStreak) {
    LevelVisitor game{onAStreak};
    game.startLevel();
    game.pick("ui/pause.png");
    game.pick("i_music.png");
    EXPECT_FALSE(game.shell.ui.audio.isMusicOn());
    EXPECT_TRUE(game.shell.ui.audio.isSoundOn());
    EXPECT_TRUE(game.sees("i_cross.png"));

    game.pick("power.png");
    game.answer("game.minusheart", game.text("game.yes"));
    // Closing the second question cancels the exit: the level goes on and the streak stays.
    game.answer("game.powerbar", closeButton);
    game.wait(200ms);
    EXPECT_FALSE(game.sees("power.png"));
    EXPECT_EQ(game.shell.powerBar.level(), 2);

    game.pick("ui/pause.png");
    EXPECT_TRUE(game.sees("i_cross.png"));
    game.pick("power.png");
    game.answer("game.minusheart", game.text("game.yes"));
    game.answer("game.powerbar", game.text("game.yes"));
    ASSERT_TRUE(game.arrivesHome());
    // Leaving gives back no heart, so the one taken at the start stays spent.
    EXPECT_EQ(game.hearts(), 4);
    EXPECT_EQ(game.restarted()->data.get(udata::power), 0);
}

TEST(Level, ATutorialFollowsTheIntroAndTheDriverCanPlayIt) {
    LevelVisitor game{
        {.layout = R"({"mvs": 5, "tsk": {"1.3": 9}, "c": [3], "1.3": [[1, 2]], "1.2": [[8, 9]], "|5": [[5]]})",
         .help = R"({"1.1": {"toFront": [[1, 1], [2, 1]], "title": "game.sure", "desc": "game.yes"}})"}};
    // The parsed reply is used without a check, so each command must answer in JSON, even when it
    // refuses.
    const auto run = [&game](std::string_view line) { return *JsonDocument::parse(drive::runCommand(game, line)); };
    EXPECT_EQ(run("board")["ok"].flag(), false);

    game.startLevel();
    EXPECT_TRUE(game.reads("game.sure"));
    // This cell is outside the two that the tutorial brings to the front, so the tap must do
    // nothing. The pair of type 2 at columns 8 and 9 would otherwise go.
    run("cell 9 1");
    run("cell 2 1");
    EXPECT_FALSE(game.reads("game.sure"));
    EXPECT_EQ(run("cell 10 1")["ok"].flag(), false);

    const JsonDocument board = run("board");
    // Only the second tap counted: 5 moves become 4, and the pair it removed brings the goal from
    // 9 to 7.
    EXPECT_EQ(board["moves"].integer(), 4);
    EXPECT_EQ(board["goals"].dump(), R"({"1.3":7})");
    // Cells are listed column by column: index 72 is 8 * 9 + 0, so x 9 and y 1. Index 36 is x 5
    // and y 1.
    EXPECT_EQ(board["cells"].at(72).dump(), R"({"addons":[],"kind":"basic","type":2,"x":9,"y":1})");
    EXPECT_EQ(board["cells"].at(36)["addons"].dump(), R"(["ice"])");
}

TEST(Level, OneThatCannotBeBuiltLeadsHomeWithTheHeartReturned) {
    std::string allHoles = R"({"mvs": 5, "e": [)";
    // Each row names all nine columns, which leaves no cell to play on. The 0 added below closes
    // the list after the last comma.
    for (int row = 1; row <= gridSize; ++row) allHoles += "[1, 2, 3, 4, 5, 6, 7, 8, 9],";
    LevelVisitor game{{.layout = allHoles + "0]}"}};
    game.pick("Level 1");
    game.wait(1s);
    game.choose("menu.play");

    ASSERT_TRUE(game.arrivesHome());
    EXPECT_TRUE(game.system.logged("level 1.1"));
    EXPECT_EQ(game.hearts(), 5);
    // The home page must still respond after the failed start.
    game.pick("Level 1");
    EXPECT_TRUE(game.reads("menu.play"));
}

}  // namespace
}  // namespace tilepop
