/*
 * Plays the booster buttons through taps on a running game, then checks the stock, the board's
 * statistics and what is on screen. The fixture's tests share a level start with a known stock,
 * while the hint test builds a game for each board layout and compares where the plate stands.
 * Waits between steps let the game's clock move on before the next check.
 */
#include "app/app.hpp"
#include "core/gameplay/board.hpp"
#include "core/shell.hpp"
#include "drive/game.hpp"
#include "drive/level.hpp"
#include "menuVisitor.hpp"
#include "scenes/gameParams.hpp"

#include <gmock/gmock.h>

namespace tilepop {
namespace {

class BoosterButtons : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.waitUntil([this] { return game.scene() == "scenes.home"; }));
        game.wait(2s);
        // Spending all that is held first makes the stock exactly two b4 and no b5, whatever a new
        // game starts with; both tests count from there.
        data.powerups.use(data.powerups.values());
        data.powerups.inc({{"b4", 2}});
        // An index without a layout plays the first board, and has no tutorial.
        game.engine.scenes.gotoScene("scenes.gameplay", {.params = GameParams{.level = {.loc = 1, .i = 999}}});
        ASSERT_TRUE(drive::passIntro(game));
        game.wait(1s);
    }

    void TearDown() override { EXPECT_THAT(game.engine.diagnostics.missing(), testing::IsEmpty()); }

    /// By its place in the row, from 0.
    void pressBooster(int place) {
        // Place 0 is tapped at x = 85 and place 1 at x = 230.
        game.tap({85 + 145 * place, 1270});
        game.wait(500ms);
    }

    bool isAiming(const std::string& id) { return game.sees(ui.LOC("menu.ptitle." + id)); }
    Board& board() { return *drive::boardOf(game); }

    drive::Game game;
    // These references are taken from game, so it must be declared before them.
    Data& data = game.app().shell().data;
    Ui& ui = game.app().shell().ui;
};

TEST_F(BoosterButtons, AimingSpendsOneOnATapAndNothingWhenCalledOff) {
    pressBooster(0);
    EXPECT_TRUE(isAiming("b4"));
    pressBooster(1);
    EXPECT_TRUE(isAiming("b4")) << "the dim covers the other buttons";
    pressBooster(0);
    EXPECT_FALSE(isAiming("b4"));
    EXPECT_EQ(data.powerups.get("b4"), 2);

    // The tap on a cell takes the stock from 2 to 1. The press right after it comes before the
    // wait, while the move is still playing, and must not start a new aim.
    pressBooster(0);
    drive::tapCell(game, board().grid.cells().front()->pos);
    EXPECT_EQ(data.powerups.get("b4"), 1);
    pressBooster(0);
    EXPECT_FALSE(isAiming("b4")) << "the board is busy";
    game.wait(3s);
    EXPECT_EQ(board().stats().at("cubes"), 1);
}

TEST_F(BoosterButtons, WithoutStockAPackIsOffered) {
    data.reward({{"gold", 1000}});
    pressBooster(1);
    game.wait(1s);
    ASSERT_TRUE(game.click("200"));
    game.wait(2s);
    // The stock of b5 was 0, so 3 is the whole pack, and getting it must not start aiming by
    // itself.
    EXPECT_EQ(data.powerups.get("b5"), 3);
    EXPECT_TRUE(game.sees("3"));
    EXPECT_FALSE(isAiming("b5"));
}

/// The plate of the Catapult's hint, and the board's box at its start, on a board with these holes.
struct Aim {
    Rect plate;
    Rect board;
};

float middle(const Rect& box) {
    return (box.top + box.bottom) / 2;
}

// Starts a new game on each call and measures the board before the button is pressed, so aiming
// cannot affect that box.
Aim aimOn(const std::string& holes) {
    MenuVisitor player{{.layout = R"({"mvs": 5, "tsk": {"1.3": 99}, "c": [3], "e": )" + holes + "}"}};
    player.data.powerups.inc({{"b4", 1}});
    player.engine.scenes.gotoScene("scenes.gameplay", {.params = GameParams{.level = {.loc = 1, .i = 1}}});
    EXPECT_TRUE(drive::passIntro(player));
    const Rect board = drive::boardOf(player)->contentBounds();
    player.tap({85, 1270});
    player.wait(1s);
    const std::optional<drive::Seen> plate = player.find("wtutorial-i.png");
    EXPECT_TRUE(plate);
    // Without a plate the check above fails and an empty box is returned, so the test goes on to
    // report its other checks.
    return {plate.value_or(drive::Seen{}).bounds, board};
}

TEST(BoosterHint, StandsAboveTheBoardAndIsNotLoweredByHolesInTheTopRows) {
    const Aim full = aimOn("[]");
    // The board's box reaches a little further above its grid than below it.
    EXPECT_NEAR(middle(full.plate), full.board.top - 150, 15);

    const std::string all = "[1, 2, 3, 4, 5, 6, 7, 8, 9]";
    const Aim lowRows = aimOn("[5, " + all + ", " + all + ", " + all + "]");
    // y grows downwards, so a larger top means a lower board; the plate must stay at the same
    // height all the same.
    EXPECT_GT(lowRows.board.top, full.board.top + 100) << "the board is centred on the rows in use";
    EXPECT_EQ(middle(lowRows.plate), middle(full.plate));
}

}  // namespace
}  // namespace tilepop
