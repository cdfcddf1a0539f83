/*
 * Builds boards from level JSON and from text rows, then checks placement, centring, fault
 * reports, pending goal pieces and the tutorials that cover a board. A bad entry is logged by its
 * key and dropped while the rest of the level is still built. The tutorial tests start with a
 * playable board and watch `gameStarted` and the move count to see which touches get through.
 */
#include "boardFixture.hpp"
#include "core/gameplay/board/tutorial.hpp"
#include "hosts/common/sight.hpp"

namespace tilepop {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

JsonDocument json(std::string_view text) {
    return JsonDocument::parse(text).value();
}

class Building : public BoardTest {
protected:
    Board* buildFrom(std::string_view layout) { return build(LevelLayout::read(json(layout))); }
};

TEST_F(Building, PlacesWhatTheLayoutNamesAndFillsTheRestFromThePalette) {
    // "c" names the colours to leave out: without 1, 2, 3, 5 and 6 just green remains, so the
    // filled cells read "g". In the lists an array holds the columns of one row, and a number n
    // skips n + 1 rows. After row 1, the 2 in "e" skips rows 2 to 4, so the next hole lies in row
    // 5, which is `rows()[4]`.
    buildFrom(R"({"mvs": 7, "c": [1, 2, 2, 3, 5, 6], "e": [[1, 9], 2, [5]],
                  "1.3": [1, [3, 4]], "|5": [[2]], "0|4": [[3]], "9|4|3": [[4]]})");
    EXPECT_EQ(rows()[8], ". g|ice _|cage ironBox|bubble|cage g g g g .");
    EXPECT_EQ(rows()[6], "g g r r g g g g g");
    EXPECT_EQ(rows()[4], "g g g g . g g g g");
    EXPECT_EQ(tasks.moves(), 7);
    EXPECT_THAT(system.log, testing::IsEmpty());
}

TEST_F(Building, CentresTheUsedCellsBetweenTheBars) {
    lay({". r b", ". g y", ". . ."});
    const Vec2 middle = (cell({2, 2}).g.localToContent() + cell({3, 3}).g.localToContent()) / 2;
    EXPECT_EQ(middle, Vec2(375, 705));
    // Cells are 78 apart, and y grows downwards on the screen although it grows upwards on the
    // board.
    EXPECT_EQ(cell({3, 3}).position() - cell({2, 2}).position(), Vec2(78, -78));
}

TEST_F(Building, ReportsEachFaultByItsKeyAndLeavesItOut) {
    // Among the faults are a piece on the hole at 1, 1, a column 10, and a "c" that leaves no
    // colour. The dropped pieces give way to cubes, so 81 cells less one hole still make 80.
    buildFrom(R"({"mvs": 5, "tsk": {"25": 1, "1.2": 4}, "c": [1, 2, 3, 4, 5, 6], "e": [[1]],
                  "1.1": [[1]], "1.2": [[10]], "77": [[2]], "|1": [[3]], "11": [[9]], "1.4": [0, [6]], "14": [[5]]})");
    for (const std::string key : {"25", "c", "1.1", "1.2", "77", "|1", "11", "14"}) {
        EXPECT_THAT(system.log, Contains(AllOf(HasSubstr("level on the table"), HasSubstr('"' + key + '"'))));
    }
    EXPECT_EQ(board().basicArr().size(), 80);
    EXPECT_EQ(tasks.tasks().size(), 1);

    LevelLayout allHoles;
    // Place 10, for example, gives the hole 2, 2. A level without a single cell yields no board.
    for (int place = 0; place < 81; ++place) allHoles.holes.push_back({place / 9 + 1, place % 9 + 1});
    EXPECT_EQ(build(allHoles), nullptr);
}

TEST_F(Building, PlacedPiecesComeOffThePendingCountsWhichDieWithTheBoard) {
    const auto takeAll = [this] {
        int count = 0;
        for (Kind& kind = board().kind("baloon"); kind.isPending(); ++count) kind.takePending(engine.random);
        return count;
    };
    lay({"baloon.3 baloon.3 baloon.5"}, {.goals = {{"baloon.5", 2}, {"baloon.7", 10}}});
    // The balloon of colour 5 comes off its own goal, 2 - 1 = 1, and the other two come off the
    // general one, 10 - 2 = 8.
    EXPECT_EQ(takeAll(), 1 + 8);

    // The first board leaves ten balloons pending and is then replaced. Three placed against a
    // goal of two must give 0, neither a negative count nor a remainder of the old ten.
    lay({"r"}, {.goals = {{"baloon.7", 10}}});
    lay({"baloon.3 baloon.3 baloon.5"}, {.goals = {{"baloon.7", 2}}});
    EXPECT_EQ(takeAll(), 0);
}

using Tutorials = BoardTest;

TEST_F(Tutorials, TheTappingOneTakesOnlyATapOnItsCells) {
    // 9, 9 is not on this board and must do no harm beside the two real cells.
    showTutorial(play({"r r b b"}), json(R"({"toFront": [[3, 1], [4, 1], [9, 9]]})"));
    tapCell({1, 1});
    EXPECT_EQ(tasks.moves(), 20);
    EXPECT_FALSE(board().gameStarted);

    tapCell({4, 1});
    EXPECT_TRUE(board().gameStarted);
    EXPECT_EQ(&hud.child(0), &board());
    tapCell({1, 1});
    EXPECT_EQ(tasks.moves(), 18);
}

TEST_F(Tutorials, OneWithNothingToTapIsNotShown) {
    showTutorial(play({"r r"}), json(R"({"toFront": [[5, 5], "x"]})"));
    EXPECT_TRUE(board().gameStarted);
}

TEST_F(Tutorials, TheHighlightingOneLightsItsKindAndSwallowsOneTouch) {
    // When both keys are given the piece decides, so the iced cube at 3, 1 stays dark.
    const std::pair<const char*, GridPos> cases[] = {{R"({"hl_addon": "ice"})", {3, 1}},
                                                     {R"({"hl_go": "apple", "hl_addon": "ice"})", {4, 1}}};
    for (const auto& [entry, lit] : cases) {
        showTutorial(play({"r r b|ice apple"}), json(entry));
        std::vector<Vec2> patches;
        for (const drive::Seen& seen : drive::lookAt(engine)) {
            if (seen.matches("help_over.png")) patches.push_back(seen.bounds.centre());
        }
        // Comparing the whole list also rules out a second patch.
        EXPECT_EQ(patches, std::vector{cell(lit).g.localToContent()});

        tapCell({1, 1});
        EXPECT_TRUE(board().gameStarted);
        EXPECT_EQ(tasks.moves(), 20);
        tapCell({1, 1});
        EXPECT_EQ(tasks.moves(), 19);
    }
}

}  // namespace
}  // namespace tilepop
