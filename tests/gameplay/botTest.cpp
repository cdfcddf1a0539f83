/*
 * Tests the bot that plays levels by itself: which move it values most, whether a seed fixes its
 * whole game, and whether hasty play or leaving early upsets the board. Games run on the fixture's
 * own table, so each replaces the board before it, and whatever it left behind would show in the
 * next one or in the final counts.
 */
#include "boardFixture.hpp"
#include "bot/judge.hpp"
#include "bot/trial.hpp"

namespace tilepop {
namespace {

class Bot : public BoardTest {
protected:
    /// Three colours make many bonuses, and so long chains of them.
    const LevelLayout lively = LevelLayout::read(
        *JsonDocument::parse(R"({"mvs": 12, "tsk": {"1.2": 90}, "c": [1, 5, 6], "e": [[1, 9], 2, [4, 5], [5]]})"));

    GridPos favourite() {
        // Needs a board with at least one move, since the largest element of an empty list cannot
        // be read.
        const std::vector<bot::Move> moves = bot::judgeMoves(board());
        const auto isWorse = [](bot::Move a, bot::Move b) { return a.worth < b.worth; };
        return std::max_element(moves.begin(), moves.end(), isWorse)->cell->pos;
    }
};

TEST_F(Bot, PrefersWhatTheGoalsAskFor) {
    const Rows rows{"r r r . b b . g g", ". . . . . . . . apple"};
    play(rows, {.goals = {{"basic.2", 9}}});
    EXPECT_EQ(favourite(), (GridPos{5, 2}));
    play(rows, {.goals = {{"apple", 1}}});
    // The green pair earns its worth by touching the apple, which lies below 9, 2.
    EXPECT_EQ(favourite(), (GridPos{8, 2}));
}

TEST_F(Bot, TheSameSeedAndTouchesGiveTheSameGame) {
    const auto game = [this](std::uint64_t seed) {
        const bot::Trial trial = bot::playLayout(*this, lively, {.seed = seed, .hurry = 0.05});
        return std::tuple{trial.frames, trial.outcome.value().score, trial.outcome->stats, rows()};
    };
    const auto first = game(7);
    // Another seed is played in between, so the repeat also shows that nothing carries over from
    // the previous game.
    EXPECT_NE(game(8), first);
    EXPECT_EQ(game(7), first);
}

TEST_F(Bot, BreaksNothingByTappingWhilePiecesFallOrByLeavingAtAnyMoment) {
    const std::size_t listeners = engine.events.listenerCount();
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        bot::Style style{.seed = seed, .carelessness = 0.3, .hurry = 0.3};
        // Even seeds leave early, at a point drawn from the seed itself, so a failing number can
        // be replayed exactly.
        if (seed % 2 == 0) style.leaveAfter = Random{seed}.range(1, 1200);
        const bot::Trial trial = bot::playLayout(*this, lively, style);
        EXPECT_EQ(trial.fault, "") << "seed " << seed;
        EXPECT_TRUE(trial.outcome || style.leaveAfter) << "seed " << seed;
    }

    clear();
    wait(5s);
    EXPECT_EQ(engine.timers.count(), 0);
    EXPECT_EQ(engine.tweens.count(), 0);
    EXPECT_EQ(engine.events.listenerCount(), listeners);
}

}  // namespace
}  // namespace tilepop
