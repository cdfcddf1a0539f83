/*
 * Lays small boards with goals and checks how pops turn into goal counts, score, stars and
 * warnings. Each test reads the task state directly or looks at what is drawn through sees(),
 * which takes a fresh look at the stage on each call.
 */
#include "boardFixture.hpp"
#include "hosts/common/sight.hpp"

namespace tilepop {
namespace {

class Goals : public BoardTest {
protected:
    // Text has to match in full, so "3" is not found inside a longer number. Only names ending in
    // .png also go through the looser matches().
    bool sees(std::string_view name) const {
        const auto sights = drive::lookAt(engine);
        return std::any_of(sights.begin(), sights.end(), [name](const drive::Seen& seen) {
            return seen.name == name || (name.ends_with(".png") && seen.matches(name));
        });
    }
};

TEST_F(Goals, APieceCountsForTheFirstOpenGoalThatWantsItsColour) {
    play({"r r r b b"}, {.goals = {{"basic", 9}, {"basic.3", 2}, {"basic.4", 9}, {"basic.7", 9}}});
    // Three red cubes bring basic.7 from 9 to 6, and the two blue ones below bring basic.3 from 2
    // to 0.
    tapCell({1, 1});
    tapCell({4, 1});
    EXPECT_EQ(left("basic"), 9);
    EXPECT_EQ(left("basic.3"), 0);
    EXPECT_EQ(left("basic.4"), 9);
    EXPECT_EQ(left("basic.7"), 6);

    tasks.tasks()[1]->incBy(1);
    EXPECT_EQ(left("basic.3"), 0) << "a met goal stays met";
}

TEST_F(Goals, TheNumberFollowsTheCubesAsTheyArrive) {
    play({"y y y y w w"}, {.goals = {{"basic.5", 3}, {"flower", 9}}, .colors = {6}});
    tapCell({1, 1});
    // Four cubes pop but the goal takes only three, so 5 counts four times and 200 three times.
    EXPECT_EQ(tasks.score(), 4 * 5 + 3 * 200);

    wait(480ms);
    EXPECT_TRUE(sees("3"));
    for (const char* next : {"2", "1", "marker-ok-game.png"}) {
        EXPECT_FALSE(sees(next));
        EXPECT_TRUE(waitUntil([&] { return sees(next); }, 70ms)) << next;
    }
    EXPECT_FALSE(sees("0"));
}

TEST_F(Goals, StarsCostTheGoalsAndAShareOfTheMoves) {
    lay({"r"}, {.goals = {{"basic.1", 6}, {"basic.2", 4}}, .moves = 20});
    const std::pair<int, int> starsByScore[] = {{1899, 0}, {1900, 1}, {3299, 1}, {3300, 2},
                                                {3899, 2}, {3900, 3}, {9999, 3}};
    for (const auto& [score, stars] : starsByScore) {
        // incScore() adds, so the difference brings the score to exactly the row's value.
        tasks.incScore(score - tasks.score());
        EXPECT_EQ(tasks.getStarsCount(), stars) << score;
    }
    EXPECT_TRUE(sees("ui/star.png"));

    lay({"r"});
    EXPECT_EQ(tasks.score(), 0);
    EXPECT_FALSE(sees("ui/star.png"));
}

TEST_F(Goals, TheBeeWarnsWhenAMoveLeavesFive) {
    // A single refill colour makes sure that each later tap at the same cell finds a pair. The
    // taps leave 6, 5 and 4 moves.
    play({"r r"}, {.moves = 7, .colors = {3}});
    for (const bool warns : {false, true, false}) {
        tapCell({1, 1});
        wait(1500ms);
        EXPECT_EQ(sees("5 moves left!"), warns);
        wait(1600ms);
    }
}

}  // namespace
}  // namespace tilepop
