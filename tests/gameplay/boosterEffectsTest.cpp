/*
 * Applies booster effects straight to a cell, without spending a move, and checks which cells they
 * strike, when, and what they refuse. `use` passes on whether the effect was accepted. The table
 * relies on boxes that need two hits, so that one strike leaves a visible trace in each.
 */
#include "boardFixture.hpp"
#include "core/gameplay/booster/effects.hpp"

namespace tilepop {
namespace {

class BoosterEffects : public BoardTest {
protected:
    // The id must belong to an existing kind, as the lookup is dereferenced at once.
    bool use(std::string_view id, GridPos pos) { return findBoosterKind(id)->effect(cell(pos)); }
};

TEST_F(BoosterEffects, EachStrikesItsCellsOnceAndInTime) {
    // The red pair gives the board a move, so it is not shuffled at the start.
    const std::string boxes = "box.01 box.01 box.01 box.01 box.01 . r r";
    const struct {
        std::string id;
        Millis lastStrike;
        Rows struck;
    } boosters[] = {
        {"b4", 1150ms, {".....", ".....", ".....", ".x...", "....."}},
        {"b5", 550ms, {".....", ".....", ".....", "xxxxx", "....."}},
        {"b6", 665ms, {".x...", ".x...", ".x...", ".x...", ".x..."}},
        {"b8", 705ms, {"....x", "...x.", "x.x..", ".x...", "x.x.."}},
        {"b10", 800ms, {".....", ".x...", "xxx..", "xxxx.", "xxx.."}},
    };
    for (const auto& [id, lastStrike, struck] : boosters) {
        SCOPED_TRACE(id);
        play(Rows(5, boxes));
        // A box is drawn as one picture, and its planks as another.
        const auto withoutPlanks = [this] {
            Rows map(5, ".....");
            // Cell 2, 2 becomes `map[3][1]`, as rows are drawn from the top. A box struck twice
            // would be gone and leave a dot, so the same map also shows that no cell was struck
            // more than once.
            for (const Cell* place : board().grid.cellsWhere([](const Cell& c) { return c.go_is_a("box"); })) {
                if (place->go()->numChildren() == 1) map[5 - place->pos.y][place->pos.x - 1] = 'x';
            }
            return map;
        };

        EXPECT_TRUE(use(id, {2, 2}));
        // For "b4" the pattern must be incomplete at 1120 ms and complete at 1170 ms.
        wait(lastStrike - 30ms);
        EXPECT_TRUE(board().gate.isBlocked);
        EXPECT_NE(withoutPlanks(), struck);
        wait(50ms);
        EXPECT_EQ(withoutPlanks(), struck);
        settle();
        EXPECT_EQ(tasks.moves(), 20);
    }
}

TEST_F(BoosterEffects, TheBoilerTurnsOnlyAFreeCubeIntoABonus) {
    play({"apple g|cage b|bubble r r"});
    EXPECT_FALSE(use("b9", {1, 1}));
    EXPECT_FALSE(use("b9", {2, 1}));
    // A refused booster must not leave the board blocked. The cage holds its cube back, but a
    // bubble does not count as a hindrance.
    EXPECT_FALSE(board().gate.isBlocked);
    EXPECT_TRUE(use("b9", {3, 1}));
    settle();
    EXPECT_THAT(at({3, 1}), testing::AnyOf("H", "V", "B"));
    EXPECT_TRUE(cell({3, 1}).go()->visible);
}

TEST_F(BoosterEffects, TheBoneShufflesTheCubes) {
    const Rows start{"p b r g y w apple r r"};
    play(start);
    // The target is the apple itself, which has to keep its place while the cubes around it move.
    EXPECT_TRUE(use("b7", {7, 1}));
    settle();
    EXPECT_NE(rows(), start);
    EXPECT_EQ(at({7, 1}), "apple");
}

}  // namespace
}  // namespace tilepop
