/*
 * Follows a level from its deciding move to its one result: the bonus round after a win, the offer
 * of more moves, losing, leaving, and the bonuses given at the start. `win` brings a board to the
 * point where the intro is over, and `timeUntil` then measures each step from there. The steps
 * build on each other, so the waits in a test must stay in order.
 */
#include "boardFixture.hpp"

namespace tilepop {
namespace {

using testing::Contains;
using testing::Key;
using testing::Not;

class Endings : public BoardTest {
protected:
    // Two cubes at 5 points each, and 200 for each as a goal piece.
    static constexpr int winningScore = 2 * 205;

    /// Wins with the first move, on the two cubes at the lower left, and runs until the logo has gone.
    void win(const Rows& rows, int movesLeft) {
        // One move more than asked for, as the winning tap spends it. Refills are white, so no new
        // red pair appears.
        play(rows, {.goals = {{"basic.3", 2}}, .moves = movesLeft + 1, .colors = {6}});
        tapCell({1, 1});
        ASSERT_TRUE(waitUntil([this] { return board().ending.isGameWon(); }));
        wait(500ms + 1200ms + 500ms + 550ms);  // A pause, the intro, a pause and the outro.
    }

    int count(std::string_view kind) const {
        return static_cast<int>(board().grid.cellsWhere([kind](const Cell& one) { return one.go_is_a(kind); }).size());
    }

    // Time is checked in steps of a frame, which is why callers allow for about 17 ms.
    Millis timeUntil(const std::function<bool()>& condition) {
        const Millis start = engine.time();
        EXPECT_TRUE(waitUntil(condition));
        return engine.time() - start;
    }

    Millis timeToResult() {
        return timeUntil([this] { return outcome.has_value(); });
    }
};

TEST_F(Endings, TheMovesLeftBecomeBombsThatScoreAndThenGoOff) {
    win(Rows(1, "r r b g y p b g y"), 4);
    timeUntil([this] { return tasks.moves() == 3; });
    EXPECT_NEAR(timeUntil([this] { return tasks.moves() == 2; }).count(), 280, 17);

    timeUntil([this] { return count("bomb") == 4; });
    // For each move left, the cube it replaces gives 5, the bomb 150 and the move itself 200: 410
    // + 4 * 355 = 1830.
    EXPECT_EQ(tasks.score(), winningScore + 4 * (5 + 150 + 200));
    EXPECT_NEAR(timeUntil([this] { return count("bomb") < 4; }).count(), 560, 17);

    timeUntil([this] { return !board().gate.isWaiting(); });
    EXPECT_TRUE(board().gate.isBlocked);
    EXPECT_NEAR(timeToResult().count(), 1000, 17);
    EXPECT_TRUE(outcome->won);
    EXPECT_EQ(outcome->stars, 3);
    // The same sum with all cubes taken out: 400 for the two goal pieces, 350 for each move, and 5
    // for each cube in the statistics. The bombs of this round score but are not counted as fired.
    EXPECT_EQ(outcome->score, 400 + 4 * 350 + 5 * outcome->stats.at("cubes"));
    EXPECT_THAT(outcome->stats, Not(Contains(Key("b2"))));
}

TEST_F(Endings, AWinOnTheLastMoveStillFiresTheBonusesOnTheBoard) {
    win({"r r . V"}, 0);
    timeToResult();
    // The bonus stands alone in its column, so it adds its bare 100 points.
    EXPECT_EQ(outcome->score, winningScore + 100);
}

TEST_F(Endings, EachMoveScoresOnceWhenCubesRunOutAndTheRestIsSkipped) {
    win({"r r"}, 5);
    timeUntil([this] { return count("bomb") == 1; });
    // Five moves meet two cubes. One bomb has landed for 355, three moves found no cube and gave
    // 400 each, and the second bomb is still on its way: 410 + 355 + 1200 = 1965. Skipping pays
    // 400 for that last move.
    const int landed = winningScore + 355 + 3 * 400;
    EXPECT_EQ(tasks.score(), landed);

    tap(ui.CC);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->score, landed + 400);

    // Emptied so that a second result, if one came, would be seen.
    outcome.reset();
    wait(5s);
    EXPECT_FALSE(outcome) << "there is one result";
    EXPECT_TRUE(board().gate.isBlocked);
}

TEST_F(Endings, MoreMovesLetTheLevelGoOnAndDecliningLosesIt) {
    int offers = 0;
    play({"r r"}, {.moves = 1, .colors = {3}}).ending.onOutOfMoves = [&offers] { ++offers; };
    move({1, 1});
    EXPECT_EQ(offers, 1);

    // Two more moves are granted, so the next offer is due after the second of them, not the
    // first.
    board().ending.continueWith(2);
    move({1, 1});
    EXPECT_EQ(offers, 1);
    move({1, 1});
    EXPECT_EQ(offers, 2);

    board().ending.runGameEnd(false);
    EXPECT_NEAR(timeToResult().count(), 500, 1);
    EXPECT_EQ(outcome->stars, 0);
}

TEST_F(Endings, ALevelWithoutGoalsGivesThreeStars) {
    lay({"r r"}, {.goals = {}, .moves = 0}).start();
    timeToResult();
    EXPECT_EQ(outcome->stars, 3);
}

TEST_F(Endings, ALevelThatIsBeingLeftDecidesNothing) {
    play({"r r"}, {.goals = {{"basic.3", 2}}});
    tapCell({1, 1});
    // The winning tap has been made, but the level is left before the win is decided.
    board().ending.abandon();
    wait(20s);
    EXPECT_FALSE(outcome);
}

TEST_F(Endings, StartBonusesComeOneByOneUntilTheCubesRunOut) {
    lay({"r b|ice g y"}).start({{"b1", 2}, {"b3", 5}, {"b5", 1}});
    wait(200ms);
    // Three steps, because the iced cube cannot be replaced and just three of the four are free.
    // The two lines come first, then one fan, and the rest of the list is dropped.
    for (const double expected : {300, 400, 400}) {
        EXPECT_TRUE(board().gate.isBlocked);
        const int before = count("bonus");
        EXPECT_NEAR(timeUntil([&] { return count("bonus") > before; }).count(), expected, 1);
    }
    EXPECT_FALSE(board().gate.isBlocked);
    EXPECT_EQ(count("line"), 2);
    EXPECT_EQ(count("fan"), 1);
    EXPECT_EQ(at({2, 1}), "b|ice");
}

}  // namespace
}  // namespace tilepop
