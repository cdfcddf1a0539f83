/*
 * Drives the turn cycle of a board: pieces are popped or struck, the rest fall, new ones come from
 * above, and then the board is shuffled, ended or opened for input. The gate ties these together,
 * since falls and other waiting work keep counts in it and the end of a level waits for them.
 * Tests that look at a moment in the middle of a fall call collapseBoard() and wait by hand, while
 * the others let settle() finish it. Rows are written from the top down, so row 1 is the last
 * string.
 */
#include "boardFixture.hpp"
#include "core/gameplay/board/shuffle.hpp"
#include "core/gameplay/gameObject/basic.hpp"

namespace tilepop {
namespace {

class Turns : public BoardTest {
protected:
    /// The row at whose height the piece of a cell is seen.
    float heightOf(GridPos pos) const { return static_cast<float>(pos.y) - cell(pos).go()->y / cellPitch; }

    std::multiset<int> cubeColors() const {
        std::multiset<int> colors;
        for (const Basic* cube : board().basicArr()) colors.insert(cube->color());
        return colors;
    }
};

TEST_F(Turns, PiecesFallPastHolesAndStopAtFixedPiecesAndUnderBlockingAddOns) {
    // The y drops two rows through the hole, g stops in the iced cell and H drops in its own
    // column. The iron box stays, so nothing reaches the cell below it.
    play({"y g     b       H",  //
          ". _|ice ironBox .",  //
          "_ _     _       _"},
         {.colors = {6}});
    EXPECT_EQ(rows(), (Rows{"w w b w",            //
                            ". g|ice ironBox .",  //
                            "y _ _ H"}));
}

TEST_F(Turns, NewCubesQueueAboveTheBoardByTheDeepestGap) {
    // The first four rows are the top ones: column 1 lacks four cubes and column 2 three, while H
    // fills column 3.
    Rows rows(4, "_ _ H");
    rows[3] = "_ r H";
    rows.resize(gridSize, "b g y");
    lay(rows).cycle.collapseBoard();
    // Both columns start 11 rows above their targets (17 - 6, 18 - 7, 20 - 9), although their gaps
    // differ in depth.
    EXPECT_FLOAT_EQ(heightOf({1, 6}), 17);
    EXPECT_FLOAT_EQ(heightOf({2, 7}), 18);
    EXPECT_FLOAT_EQ(heightOf({2, 9}), 20);

    wait(100ms);  // The three of that column wait for 90, 105 and 120 ms.
    EXPECT_LT(heightOf({2, 7}), 18);
    EXPECT_FLOAT_EQ(heightOf({2, 8}), 19);

    const float highest = heightOf({2, 9});
    // With the bottom cube gone, each cube of the column aims one cell lower, so {2, 8} now holds
    // the cube that was at {2, 9}.
    strike({2, 1});
    EXPECT_FLOAT_EQ(heightOf({2, 8}), highest) << "a fall that gets a new target does not jump";
    EXPECT_NEAR(heightOf({2, 9}), heightOf({1, 6}) + 2, 0.01) << "a later one queues above those still in the air";
    // A fall that is given a new target must not be counted twice, or the gate would wait for a
    // landing that never comes.
    EXPECT_EQ(board().gate.waitingSem.svalue(), board().falling.numCollapsing());
    settle();
}

TEST_F(Turns, AFallFollowsGravityAndEndsInABounce) {
    lay({"r H", "_ .", "_ .", "_ ."}).cycle.collapseBoard();
    // The cell holds the cube as soon as the collapse begins, long before it is seen there.
    const GameObject& cube = *cell({1, 1}).go();
    const Millis start = engine.time();
    waitUntil([&cube] { return !cube.isCollapsing(); });
    EXPECT_NEAR((engine.time() - start).count(), 333, 1);  // Three rows at 4000 units a second squared.

    frames(2);
    // A positive y is below the resting place: the cube sinks and widens first, then returns to
    // exactly 0 and 1.
    EXPECT_GT(cube.y, 0);
    EXPECT_GT(cube.xScale, 1);
    wait(150ms);
    EXPECT_EQ(cube.y, 0);
    EXPECT_EQ(cube.xScale, 1);
}

TEST_F(Turns, InputOpensWhilePiecesFallUnlessTheBoardIsInBlockingMode) {
    for (const bool blockingMode : {false, true}) {
        play({"r r b b"}).gate.blockingMode = blockingMode;
        tapCell({1, 1});
        EXPECT_EQ(board().gate.isBlocked, blockingMode);
        settle();
    }
}

TEST_F(Turns, InputStaysClosedWhileTheCollapseIsHeld) {
    play({"r r b b"}).gate.tempBlockFor(300ms, {});
    tapCell({1, 1});
    wait(250ms);
    EXPECT_TRUE(board().gate.isBlocked);
    // At 250 of the 300 ms the tapped cubes are gone, but nothing has come down to replace them.
    EXPECT_EQ(at({1, 1}), "_");
    settle();
}

TEST_F(Turns, ALastMoveAfterWhichNothingFallsStillEndsTheLevel) {
    // The iron boxes above the red pair keep new cubes out, so no landing can trigger the check
    // for the end.
    play({"ironBox ironBox b", "r r b"}, {.moves = 1});
    move({1, 1});
    EXPECT_TRUE(board().ending.isGameOver());
}

TEST_F(Turns, TheEndWaitsForWhateverIsWaiting) {
    play({"r r b b"}, {.moves = 1}).gate.incWaiting();
    tapCell({1, 1});
    wait(2s);
    EXPECT_FALSE(board().ending.isGameOver());
    EXPECT_TRUE(board().gate.isBlocked);
    // Each incWaiting() needs its decWaiting(), as the level cannot end while the count is held.
    board().gate.decWaiting();
    settle();
    EXPECT_TRUE(board().ending.isGameOver());
}

TEST_F(Turns, ABoardWithoutAMoveGetsOneFromASingleShuffle) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        // The two red cubes are the only pair and lie at opposite ends, so the shuffle has to
        // bring just these together, whatever the seed.
        lay({"r b g y p w r"}, {.seed = seed}).start();
        const std::multiset<int> colors = cubeColors();
        wait(850ms);
        EXPECT_TRUE(board().gate.isBlocked);
        wait(50ms);
        EXPECT_FALSE(board().gate.isBlocked);
        EXPECT_FALSE(board().cycle.noAvailableMoves());
        // The same colours in the same numbers show that cubes were moved and not repainted.
        EXPECT_EQ(cubeColors(), colors);
    }
}

TEST_F(Turns, WithNoTwoCubesAlikeOneIsRepainted) {
    play({"r b g"});
    // In a row of three, any two neighbours include the middle cube, so its colour must be the
    // doubled one.
    EXPECT_EQ(cubeColors().count(cell({2, 1}).goAs<Basic>()->color()), 2);
}

TEST_F(Turns, ABoardThatNoShuffleHelpsIsLostWithoutAnOffer) {
    // In the first board a hole parts the cubes, and the second has only one, so repainting cannot
    // make a pair either.
    for (const char* hopeless : {"r . b", "r"}) {
        lay({hopeless}).ending.onOutOfMoves = [] { ADD_FAILURE() << "moves would be of no use"; };
        board().start();
        ASSERT_TRUE(waitUntil([this] { return outcome.has_value(); }, 8s));
        EXPECT_FALSE(outcome->won);
    }
}

TEST_F(Turns, AnEarlierMoveLandingInTheMiddleOfALaterOneShufflesNothing) {
    lay({"_ p b", "r y g"}, {.colors = {6}}).cycle.collapseBoard();
    // This stands for a later move that is still running when the new cube of the first one lands.
    board().gate.blockFor(3s, {});
    wait(2s);
    EXPECT_TRUE(board().cycle.noAvailableMoves());
    EXPECT_EQ(rows(), (Rows{"w p b", "r y g"}));
    settle();
    EXPECT_FALSE(board().cycle.noAvailableMoves());
}

TEST_F(Turns, AShuffleLeavesFallingAndBlockedCubesWhereTheyAre) {
    play({"y g|cage b p", "r r b g"}, {.colors = {6}});
    // The red pair goes, so y starts to fall to {1, 1} while the cage holds g in place. The
    // shuffle then comes in the middle of that fall.
    tapCell({1, 1});
    shuffle(board());
    EXPECT_EQ(at({1, 1}), "y");
    EXPECT_EQ(at({2, 2}), "g|cage");
    settle();
}

TEST_F(Turns, AGoalPieceIsReplacedFromAboveWhileItsGoalNeedsMore) {
    play({"smallCan H smallCan"}, {.goals = {{"smallCan", 3}, {"flower", 1}}, .colors = {6}});
    // After the first strike two cans are needed and one is left on the board, so another can
    // comes. After the second, the can at {3, 1} covers the one still needed, so a plain cube
    // comes.
    for (const char* expected : {"smallCan", "w"}) {
        strike({1, 1});
        settle();
        EXPECT_EQ(at({1, 1}), expected);
    }
    EXPECT_EQ(left("smallCan"), 1);
}

TEST_F(Turns, ALargePieceThatGoesSparesTheCellsItGaveUpEarlier) {
    play({"sausage.0 + + + H"}, {.colors = {6}});
    // The strike takes the last of the four covered cells from the piece, and a new cube settles
    // there. Destroying the piece must then clear only the three cells it still has.
    strike({4, 1});
    settle();
    cell({1, 1}).go()->destroy();
    EXPECT_EQ(rows(), Rows{"_ _ _ w H"});
}

TEST_F(Turns, TheBoosterModeTakesTouchesOnPiecesUntilItHasActed) {
    play({"ironBox r", "_ r"});
    std::set<int> columns;
    // The mode lasts until the handler returns true, here on the iron box. None of the taps before
    // that costs a move, and the next tap is an ordinary one again.
    board().taps.setBoosterMode([&columns](Cell& aimedAt) {
        columns.insert(aimedAt.pos.x);
        return aimedAt.go_is_a("ironBox");
    });
    for (const GridPos pos : {GridPos{1, 1}, {2, 1}, {1, 2}}) tapCell(pos);
    EXPECT_EQ(columns, (std::set{1, 2}));
    EXPECT_EQ(tasks.moves(), 20);
    tapCell({2, 1});
    EXPECT_EQ(tasks.moves(), 19);
}

}  // namespace
}  // namespace tilepop
