/*
 * Checks the rules of the special pieces and add-ons: how many moves or hits each takes, what
 * counts for its goal, and what it drops, throws or spreads. Tests strike in two ways: `move` pops
 * a group beside the piece, while `hit` strikes the cell itself. Small helpers lay the piece next
 * to reds that refill with red, so the same tap can be repeated. Many pieces act after a delay,
 * which is why some tests wait and settle again before counting.
 */
#include "boardFixture.hpp"
#include "core/gameplay/addon/cloudGroup.hpp"
#include "core/gameplay/gameObject/types/spawner.hpp"

namespace tilepop {
namespace {

// Stands for a piece that outlives all ten tries of `timesUntilGone`.
constexpr int never = -1;

class Kinds : public BoardTest {
protected:
    /// Red refills, and a goal that keeps the level going whatever becomes of `goal`.
    static Rules redWith(const std::string& goal = "cheese", int amount = 1) {
        // The cage goal cannot be met, so fulfilling `goal` does not end the level in the middle
        // of a test.
        return {.goals = {{goal, amount}, {"cage.7", 99}}, .moves = 40, .colors = {3}};
    }

    /// The piece at 1, 1 with a red group that touches it twice, and is tapped at 3, 2 or 2, 2.
    static Rows besideRed(const std::string& word, bool large) {
        // A small piece has a red above it and one to its right, a large one has both reds in
        // column 3.
        return large ? Rows{"+ + r", word + " + r"} : Rows{"r r", word + " r"};
    }

    /// How often `action` has to be repeated until the piece at 1, 1 is gone.
    int timesUntilGone(const Callback& action) {
        // The handle follows this very piece. Looking at the cell would not do, as a refill may
        // already stand there.
        const Handle<GameObject> piece = cell({1, 1}).go();
        for (int times = 1; times <= 10; ++times) {
            action();
            settle();
            if (!piece) return times;
        }
        return never;
    }

    void hit(GridPos pos, Source source = Source::none) {
        strike(pos, source);
        settle();
    }

    int count(std::string_view kind) const {
        // Counts cells, not pieces: a sausage over four cells counts as 4.
        const auto has = [kind](const Cell& place) { return place.go_is_a(kind) || place.addon_is_a(kind); };
        return static_cast<int>(board().grid.cellsWhere(has).size());
    }
};

TEST_F(Kinds, EachAnswersTapsPopsAndHitsAndIsCounted) {
    const struct {
        std::string word;
        int moves;
        int hits;
        bool large = false;
        std::string goal = word;
    } kinds[] = {
        {"apple", 4, 4},
        {"cheese", 3, 3},
        {"strawberry", 2, 2},
        {"orange", 3, 3},
        {"egg", 4, 4},
        {"baloon.0", 1, 1},
        {"baloon.3", 1, 1},
        {"baloon.2", never, 1},
        {"jar", 2, 2},
        {"ring", 2, 2},
        {"smallCan", never, 1},
        {"box.3", 1, 1},
        {.word = "box.32", .moves = 3, .hits = 3, .goal = "box.3"},
        {.word = "box.01", .moves = 2, .hits = 2, .goal = "box.7"},
        {"box.2", never, 1},
        {"ironBox", never, 1},
        {"slug", 1, 1},
        {"smallCase", never, never},
        {"bowls.33333", 3, 5, true, "bowls.3"},
        {"bowls.33332", never, 5, true, "bowls.1"},
        {"yarn.3333", 2, 4, true, "cheese"},
        {"yarn.3334", never, 4, true, "cheese"},
        {"fishCan", never, 5, true},
        {"flower", 5, 9, true},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.word);
        // The first letters tell whether the goal concerns the piece. "yarn.3333" is played with
        // the goal "cheese", so 1 stays to be collected even when it is gone, and "bowls.1" is a
        // colour that "bowls.33332" does not supply.
        const bool isWanted = kind.goal.front() == kind.word.front() && kind.goal != "bowls.1";
        const auto expectCounted = [&](int times) { EXPECT_EQ(left(kind.goal), isWanted && times != never ? 0 : 1); };

        play(besideRed(kind.word, kind.large), redWith(kind.goal));
        // Tapping the piece itself must neither wear it down nor cost a move.
        EXPECT_EQ(timesUntilGone([&] { tapCell({1, 1}); }), never);
        EXPECT_EQ(tasks.moves(), 40);
        EXPECT_EQ(timesUntilGone([&] { tapCell({kind.large ? 3 : 2, 2}); }), kind.moves);
        expectCounted(kind.moves);

        // A fresh board, so that the pops before do not count towards the hits.
        play(besideRed(kind.word, kind.large), redWith(kind.goal));
        EXPECT_EQ(timesUntilGone([&] { strike({1, 1}); }), kind.hits);
        expectCounted(kind.hits);
    }
}

TEST_F(Kinds, FallingGoalPiecesDropInUntilTheGoalHasEnough) {
    for (const std::string word :
         {"apple", "cheese", "strawberry", "orange", "egg", "baloon.2", "jar", "ring", "smallCan"}) {
        SCOPED_TRACE(word);
        play({". r", word + " r"}, redWith(word, 2));
        // Read from the board, because `at` drops the parameter: "baloon.2" comes back as
        // "baloon".
        const std::string kind = at({1, 1});
        timesUntilGone([&] { strike({1, 1}); });
        // One of two was on the board, so a second of the kind drops in. With the goal covered,
        // the next refill is a plain red.
        EXPECT_EQ(at({1, 1}), kind);
        timesUntilGone([&] { strike({1, 1}); });
        EXPECT_EQ(at({1, 1}), "r");
        EXPECT_EQ(left(word), 0);
    }
}

TEST_F(Kinds, OneBlastCountsOnceOrForEachCell) {
    // The flower falls to nine single hits, and a blast that counts on each of its four cells
    // needs 3. The yarn's four hits come from one blast. The other two count a blast once and
    // still need 5.
    const std::pair<std::string, int> blastsNeeded[] = {{"fishCan", 5}, {"bowls", 5}, {"flower", 3}, {"yarn", 1}};
    for (const auto& [word, blasts] : blastsNeeded) {
        play(besideRed(word, true), redWith());
        const auto blast = [this] {
            // The shared source lets a piece recognise the four strikes as one blast, and the
            // block keeps them within one turn.
            const Source source = board().newSource();
            board().gate.incBlocking();
            for (const GridPos pos : {GridPos{1, 1}, {1, 2}, {2, 1}, {2, 2}}) cell(pos).remove(source);
            board().gate.decBlocking();
        };
        EXPECT_EQ(timesUntilGone(blast), blasts) << word;
    }
}

TEST_F(Kinds, AddOnsTakeStrikesFromTheOutsideIn) {
    play({"r r", "baloon.0|ice|cage r"}, {.goals = {{"cage", 2}, {"ice", 2}}, .colors = {3}});
    move({2, 2});
    // A pop beside it does not open the cage, which takes a direct hit.
    EXPECT_EQ(at({1, 1}), "baloon|ice|cage");
    hit({1, 1});
    EXPECT_EQ(at({1, 1}), "baloon|ice");
    move({2, 2});
    EXPECT_EQ(at({1, 1}), "baloon") << "the second cube of the group must not reach it";
    EXPECT_EQ(left("cage"), 1);
    EXPECT_EQ(left("ice"), 1);
}

TEST_F(Kinds, ABubbleBurstsOnlyWithACubeOrABonus) {
    play({"r|bubble r apple|bubble g|bubble"}, redWith("bubble", 3));
    move({1, 1});
    // Neither the pop next to the apple nor this direct hit may burst its bubble. The one that is
    // gone went with its cube.
    hit({3, 1});
    EXPECT_EQ(rows(), Rows{"r r apple|bubble g|bubble"});
    EXPECT_EQ(left("bubble"), 2);
}

TEST_F(Kinds, CloudsLiftTogetherWhenTheyHaveCaughtTheLargestCount) {
    // The first digit after "cloud" is the colour, the second the count. Both clouds of colour 3
    // wait for the larger count, 4: the first move brings 2, the second takes three reds and
    // passes it. The case is then free at the bottom and collected, and the cloud of colour 2
    // stays.
    play({"r r baloon.3 g|cloud.32 smallCase|cloud.34 y|cloud.21"}, redWith("smallCase"));
    EXPECT_FALSE(cell({4, 1}).go()->visible);
    move({1, 1});
    EXPECT_EQ(CloudGroup::ofColor(board(), 3).count(), 2) << "the balloon is not caught";
    move({1, 1});
    EXPECT_EQ(rows(), Rows{"r r r g r y|cloud"});
    EXPECT_TRUE(cell({4, 1}).go()->visible);
    EXPECT_EQ(left("smallCase"), 0);
}

TEST_F(Kinds, TheLastMoveWinsByACubeStillOnItsWayToTheClouds) {
    play({"r r g|cloud.32"}, {.goals = {{"cloud", 1}}, .moves = 1, .colors = {3}});
    tapCell({1, 1});
    // No moves are left once the cubes have popped, so the level must wait for their flight before
    // it decides.
    ASSERT_TRUE(waitUntil([this] { return board().ending.isGameOver(); }, 10s));
    EXPECT_TRUE(board().ending.isGameWon());
}

TEST_F(Kinds, AJarKeepsItsColourAndARingClosesAfterAnIdleTurn) {
    // Two pops of one colour would finish the jar, but after green the red one does not count.
    play({"g g jar r r"}, redWith());
    move({1, 1});
    move({4, 1});
    EXPECT_EQ(at({3, 1}), "jar");

    play({"ring r r . r r"}, redWith());
    // The pop in column 5 does not touch the ring, so it closes again and the third move just
    // reopens it. Without that idle turn two pops would be enough.
    for (const int column : {2, 5, 2}) move({column, 1});
    EXPECT_EQ(at({1, 1}), "ring");
    move({2, 1});
    EXPECT_EQ(at({1, 1}), "r");
}

TEST_F(Kinds, ABucketGivesAFishForEveryStrike) {
    play(besideRed("bucket", false), redWith("bucket", 4));
    move({2, 2});
    hit({1, 1});
    // Both reds that touch the bucket give a fish, and the direct hit gives a third: 4 - 3 = 1.
    EXPECT_EQ(left("bucket"), 1);
    move({2, 2});
    wait(2s);
    EXPECT_EQ(left("bucket"), 0);
    EXPECT_EQ(at({1, 1}), "bucket");
}

TEST_F(Kinds, OneSlugSpreadsAfterEachTurnInWhichNoneDied) {
    play({"g slug b . r r"}, {.goals = {{"slug", 1}, {"basic.4", 5}}, .colors = {3}});
    EXPECT_EQ(count("slug"), 1);
    move({5, 1});
    EXPECT_EQ(rows(), Rows{"slug slug b . r r"});
    // Spreading takes the green cube, which counts for its goal, and raises the slug goal from 1
    // to 2.
    EXPECT_EQ(left("slug"), 2);
    EXPECT_EQ(left("basic.4"), 4);
    hit({1, 1});
    // One died in this turn, so the other did not spread. The pop after it touches neither and
    // lets it grow again.
    EXPECT_EQ(count("slug"), 1);
    move({5, 1});
    EXPECT_EQ(count("slug"), 2);
}

TEST_F(Kinds, CasesAreCollectedAtTheBottomAndReplaced) {
    play({"smallCase .", "r r"}, redWith("smallCase", 2));
    move({1, 1});
    EXPECT_EQ(left("smallCase"), 1);
    // The case fell to the bottom and was collected, and a new one came in on top because the goal
    // asks for two.
    EXPECT_EQ(rows(), (Rows{"smallCase .", "r r"}));

    play({"case + .", "g b r", "r . r"}, redWith("case"));
    // The large case rests on both columns and stays up until each gives way. There is a hole
    // below 2, 2, so row 2 is as low as it can get.
    hit({1, 2});
    EXPECT_EQ(at({1, 3}), "case") << "one column still holds it";
    hit({2, 2});
    EXPECT_EQ(left("case"), 0) << "it could get no lower than the second row";

    // Already at the bottom, but held by ice until the pop beside it.
    play({"smallCase|ice r r"}, redWith("smallCase"));
    move({2, 1});
    EXPECT_EQ(left("smallCase"), 0);
}

TEST_F(Kinds, ASausageIsEatenFromOneEnd) {
    play({". r r . . .", "sausage.0 + + + r r"}, {.goals = {{"sausage", 2}}, .colors = {3}});
    // Neither the pop above the middle nor the hit on the left end takes a bite. With the
    // parameter 0 it is eaten from the right, where the pop in column 5 reaches it.
    move({2, 2});
    hit({1, 1});
    EXPECT_EQ(count("sausage"), 4);
    move({5, 1});
    EXPECT_EQ(at({4, 1}), "r");
    EXPECT_EQ(count("sausage"), 3);

    play({"sausage + + + . r r"}, {.goals = {{"sausage", 2}}, .colors = {3}});
    board().gate.incBlocking();
    const Source rocket = board().newSource();
    // Four strikes from one source take a single bite, here from the left. Three separate hits,
    // each on the current end, finish it, and the whole sausage counts once for the goal.
    for (int column = 1; column <= 4; ++column) cell({column, 1}).remove(rocket);
    board().gate.decBlocking();
    settle();
    EXPECT_EQ(rows(), Rows{"r sausage sausage sausage . r r"});
    for (int column = 2; column <= 4; ++column) hit({column, 1});
    EXPECT_EQ(left("sausage"), 1);
}

TEST_F(Kinds, SpawnersSpendTheirThrowsAndStay) {
    const struct {
        std::string word;
        std::string thrown;
        int perMove;
    } spawners[] = {{"chicken.3", "egg", 1}, {"penguin.3", "ice", 2}, {"pig.3", "bubble", 2}, {"fridge.3", "ice", 2}};
    for (const auto& [word, thrown, perMove] : spawners) {
        SCOPED_TRACE(word);
        const bool narrow = word == "fridge.3";
        play({"r + " + std::string{narrow ? "." : "+"} + " . b b g g y",  //
              "r " + word + (narrow ? " ." : " +") + " . b b g g y"},
             redWith());
        const auto& spawner = *cell({2, 1}).goAs<Spawner>();
        // A tap on the spawner itself spends no throw.
        move({2, 1});
        EXPECT_EQ(spawner.throwsLeft(), 3);

        tapCell({1, 1});
        wait(2s);
        settle();
        EXPECT_EQ(count(thrown), perMove);
        // More hits than throws are left: where a move throws 2, just 1 more may follow, for 3 in
        // all.
        for (int extra = 0; extra < 4; ++extra) hit({2, 2});
        wait(5s);
        EXPECT_EQ(count(thrown), 3);
        EXPECT_EQ(spawner.throwsLeft(), 0);
        EXPECT_EQ(cell({2, 1}).go(), &spawner);
    }
}

TEST_F(Kinds, AThrowWithoutATargetOrAfterTheEndIsSkipped) {
    // The bonus is no target, so with no cube about the egg has nowhere to go.
    play({"+ + .", "chicken.1 + H"}, redWith());
    hit({1, 1});
    wait(2s);
    settle();
    EXPECT_EQ(count("egg"), 0);

    // Here the level ends with its last move before the egg is thrown.
    play(besideRed("chicken.1", true), {.moves = 1, .colors = {3}});
    move({3, 1});
    wait(2s);
    EXPECT_EQ(count("egg"), 0);
}

TEST_F(Kinds, AnEggThatComesDueWhileMovesAreOnOfferIsNotLost) {
    play(besideRed("chicken.1", true), {.goals = {{"egg", 1}}, .moves = 1, .colors = {3}});
    // With a listener the level is held open for an offer instead of ending. The egg is kept back
    // while the board is blocked and laid once play continues.
    board().ending.onOutOfMoves = [] {};
    move({3, 1});
    ASSERT_TRUE(board().ending.isGameOver());
    ASSERT_EQ(count("egg"), 0);
    wait(2s);
    EXPECT_TRUE(board().gate.isBlocked);
    board().ending.continueWith(5);
    settle();
    EXPECT_EQ(count("egg"), 1);
}

TEST_F(Kinds, APigsBubbleOutlastsTheMoveThatMadeIt) {
    play(besideRed("pig.2", true), redWith("bubble", 5));
    move({3, 1});
    // The bubbles land on fresh reds and must survive the turn that made them. The next move pops
    // both, 5 - 2 = 3.
    EXPECT_EQ(count("bubble"), 2);
    move({3, 1});
    EXPECT_EQ(left("bubble"), 3);
}

TEST_F(Kinds, EggsThatAHenWillLayAreNotDroppedIn) {
    // One egg on the board and one throw in the hen already cover the goal of two, so a red takes
    // the place of the broken egg.
    play({". . + + r", "egg . chicken.1 + r"}, redWith("egg", 2));
    timesUntilGone([this] { strike({1, 1}); });
    EXPECT_EQ(at({1, 1}), "r");
}

}  // namespace
}  // namespace tilepop
