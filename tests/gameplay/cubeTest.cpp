/*
 * Checks how plain cubes answer a tap: a lone cube does nothing, a group pops or gathers into a
 * bonus, and falling or gathering pieces refuse further taps. Most boards refill with white,
 * colour 6, so that new cubes are easy to tell from those that were laid. Where timing matters the
 * tests use `tapCell`, which lets no time pass, instead of `move`.
 */
#include "boardFixture.hpp"
#include "core/gameplay/gameObject/basic.hpp"

namespace tilepop {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::Pair;

using Cubes = BoardTest;

TEST_F(Cubes, ALoneCubeIsNoMove) {
    // The green pair below keeps the board from being shuffled for want of a move.
    const Rows start{"r b", "g g"};
    play(start);
    tapCell({1, 2});
    EXPECT_FALSE(board().gate.isWaiting());
    EXPECT_EQ(rows(), start);
    EXPECT_EQ(tasks.moves(), 20);
}

TEST_F(Cubes, ATapPopsTheConnectedGroupAndTheRestFalls) {
    play({"y g r",  //
          "b r g",  //
          "r r b"},
         {.colors = {6}});
    // The group is 1, 1 with 2, 1 and 2, 2. One cube falls in from above in column 1 and two
    // places open in column 2, so three white cubes arrive in all.
    move({1, 1});
    EXPECT_EQ(rows(), (Rows{"w w r",  //
                            "y w g",  //
                            "b g b"}));
    EXPECT_EQ(tasks.moves(), 19);
    EXPECT_EQ(tasks.score(), 15);
    EXPECT_THAT(board().stats(), ElementsAre(Pair("cubes", 3), Pair("cubes3", 3)));
}

TEST_F(Cubes, LargeGroupsShowTheirBonusAndGatherIntoIt) {
    using State = Basic::State;
    const struct {
        int size;
        State state;
        testing::Matcher<std::string> leaves;
    } cases[] = {{4, State::plain, "w"},
                 {5, State::line, AnyOf("H", "V")},
                 {6, State::line, AnyOf("H", "V")},
                 {7, State::bomb, "B"},
                 {8, State::bomb, "B"},
                 {9, State::fan, "F.3"}};

    for (const auto& [size, state, leaves] : cases) {
        SCOPED_TRACE(size);
        std::string row;
        for (int i = 0; i < size; ++i) row += "r ";
        play({row}, {.goals = {{"basic.3", 20}}, .colors = {6}});
        // Read at the far end of the row, before any tap: the whole group shows what it will
        // become.
        EXPECT_EQ(cell({size, 1}).goAs<Basic>()->state(), state);

        move({2, 1});
        EXPECT_THAT(at({2, 1}), leaves);
        EXPECT_EQ(left("basic.3"), 20 - size);
        // Each cube brings 5 points and 200 for the goal, so a group of four scores 820.
        EXPECT_EQ(tasks.score(), size * 205);
    }
}

TEST_F(Cubes, NothingCanBeTappedWhileAGroupGathers) {
    play({"r r r r r b b"});
    tapCell({1, 1});
    // The group is still gathering and the new bonus is hidden. One frame later it appears, and
    // the same tap on the blue pair that was just refused costs a move.
    wait(233ms);
    tapCell({1, 1});
    tapCell({6, 1});
    EXPECT_EQ(tasks.moves(), 19);
    EXPECT_FALSE(cell({1, 1}).go()->visible);

    frames(1);
    EXPECT_TRUE(cell({1, 1}).go()->visible);
    tapCell({6, 1});
    EXPECT_EQ(tasks.moves(), 18);
}

TEST_F(Cubes, FallingCubesTakeNoTapsAndJoinNoGroup) {
    play({"b y y",  //
          "b g g",  //
          "r b b",  //
          "r y g"},
         {.colors = {6}});
    tapCell({1, 1});
    // The blue cubes above have begun to fall, so this tap is not accepted and the count stays at
    // 19.
    tapCell({1, 2});
    EXPECT_EQ(tasks.moves(), 19);

    tapCell({2, 2});
    settle();
    EXPECT_EQ(tasks.moves(), 18);
    // "cubes2" counts popped cubes of colour 2, blue. Two means that the falling blue cubes beside
    // the pair were not taken along.
    EXPECT_EQ(board().stats().at("cubes2"), 2);
}

}  // namespace
}  // namespace tilepop
