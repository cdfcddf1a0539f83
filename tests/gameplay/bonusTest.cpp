/*
 * Taps bonuses on known boards and checks which cubes go, when they go, what is scored and which
 * statistics are kept. The large table runs on a checkerboard, where `watchTap` records the time
 * at which each cube vanishes and a `Timetable` gives the time it is due. The smaller tests place
 * a few pieces by hand to pin down combinations, chains and bonuses under ice. Scores are split
 * into a fixed part for the bonus and 5 points for each ordinary cube.
 */
#include "boardFixture.hpp"
#include "core/gameplay/gameObject/basic.hpp"
#include "core/gameplay/gameObject/bonus/bonus.hpp"

#include <fmt/core.h>

namespace tilepop {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Pair;

using Words = std::vector<std::pair<GridPos, std::string>>;
/// When the cube this far from the tapped cell is hit, in milliseconds; nothing when it is spared.
using Timetable = std::function<std::optional<int>(int columns, int rows)>;

// Milliseconds until a line reaches a cube, indexed by its distance from the tapped cell. Nine
// entries cover distances 0 to 8, the longest possible on a board nine cells wide.
constexpr int sweep[] = {0, 75, 125, 185, 245, 305, 365, 425, 480};
// Added to the times of two bonuses that combine, before their joint effect begins.
constexpr int fused = 225;

/// A full board of purple and blue cubes in a check pattern, with some other things on it.
Rows checkerboardWith(const Words& words) {
    // Neighbours always differ in colour, so the plain cubes form no group of their own: 1, 1 is
    // purple while 2, 1 and 1, 2 are blue. If two words name the same cell, the later one wins.
    Rows rows;
    for (int y = gridSize; y >= 1; --y) {
        std::string& row = rows.emplace_back();
        for (int x = 1; x <= gridSize; ++x) {
            std::string word = (x + y) % 2 == 0 ? "p" : "b";
            for (const auto& [pos, other] : words) {
                if (pos == GridPos{x, y}) word = other;
            }
            row += word + " ";
        }
    }
    return rows;
}

std::optional<int> onlyIf(bool struck, int time) {
    return struck ? std::optional{time} : std::nullopt;
}

class Bonuses : public BoardTest {
protected:
    /// Taps, and tells when each of the cubes that were there left its cell for good.
    std::map<const Cell*, std::optional<Millis>> watchTap(GridPos pos) {
        // Keyed by the home cell, since the cube itself will be gone when the times are read. The
        // handles turn empty when their cubes are destroyed, and refills are not in the map, so a
        // new cube in the same cell cannot hide the loss of the old one.
        std::map<const Cell*, std::optional<Millis>> times;
        std::map<const Cell*, Handle<Basic>> cubes;
        for (Basic* cube : board().basicArr()) {
            cubes[&cube->node()] = cube;
            times[&cube->node()] = std::nullopt;
        }
        const Millis start = engine.time();
        tapCell(pos);
        waitUntil([&] {
            // Only the first moment at which a handle is found empty is kept. An entry still
            // without a time at the end means that the cube was spared.
            for (const auto& [home, cube] : cubes) {
                if (!cube && !times[home]) times[home] = engine.time() - start;
            }
            return !board().gate.isWaiting();
        });
        return times;
    }
};

TEST_F(Bonuses, StrikeTheirAreasOnTimeAndScore) {
    // The bomb at 5, 5 reaches 8 cubes, for 150 + 8 * 5 = 190 points, but the one in the corner at
    // 1, 9 reaches just 3, for 165. Two lines at 4, 5 clear the 7 other cubes of the row and the 8
    // of the column, for 400 + 75.
    const struct {
        GridPos tapped;
        std::string first;
        std::string beside;
        int score;
        LevelStats stats;
        Timetable hit;
    } cases[] = {
        {{1, 4}, "H", "", 100, {{"b1", 1}}, [](int x, int y) { return onlyIf(y == 0, sweep[x]); }},
        {{3, 6}, "V", "", 100, {{"b1", 1}}, [](int x, int y) { return onlyIf(x == 0, sweep[y]); }},
        {{5, 5}, "B", "", 150, {{"b2", 1}}, [](int x, int y) { return onlyIf(std::max(x, y) <= 1, 200); }},
        {{1, 9}, "B", "", 150, {{"b2", 1}}, [](int x, int y) { return onlyIf(std::max(x, y) <= 1, 200); }},
        {{4, 5},
         "H",
         "H",
         400,
         {{"b1b1", 1}, {"b1", 2}},
         [](int x, int y) { return onlyIf(x == 0 || y == 0, fused + sweep[std::max(x, y)]); }},
        {{4, 5},
         "V",
         "B",
         500,
         {{"b1b2", 1}, {"b1", 1}, {"b2", 1}},
         [](int x, int y) { return onlyIf(x <= 1 || y <= 1, fused + 870 + sweep[x <= 1 ? y : x]); }},
        {{1, 1},
         "B",
         "V",
         500,
         {{"b1b2", 1}, {"b1", 1}, {"b2", 1}},
         [](int x, int y) { return onlyIf(x <= 1 || y <= 1, fused + 870 + sweep[x <= 1 ? y : x]); }},
        {{4, 5},
         "B",
         "B",
         600,
         {{"b2b2", 1}, {"b2", 2}},
         [](int x, int y) { return onlyIf(std::max(x, y) <= 3, fused + 1000); }},
        {{4, 5},
         "F.3",
         "F.4",
         800,
         {{"b3b3", 1}, {"b3", 2}},
         [](int x, int y) { return onlyIf(true, fused + 600 + 50 * (x + y)); }},
    };

    for (const auto& [tapped, first, beside, score, stats, hit] : cases) {
        SCOPED_TRACE(testing::Message() << first << ' ' << beside);
        Words words{{tapped, first}};
        if (!beside.empty()) words.push_back({tapped + GridPos{1, 0}, beside});
        play(checkerboardWith(words));

        int cubes = 0;
        for (const auto& [struck, time] : watchTap(tapped)) {
            SCOPED_TRACE(fmt::format("cell {}, {}", struck->pos.x, struck->pos.y));
            // Distances are absolute, so one timetable serves both sides of the tapped cell.
            const std::optional<int> due = hit(std::abs(struck->pos.x - tapped.x), std::abs(struck->pos.y - tapped.y));
            ASSERT_EQ(time.has_value(), due.has_value());
            if (!due) continue;
            // Each of up to three timers in a row waits for a whole frame.
            EXPECT_GE(time->count(), *due - 0.01);
            EXPECT_LT(time->count(), *due + (beside.empty() ? 1 : 2.5) * frameTime.count());
            ++cubes;
        }
        EXPECT_EQ(tasks.score(), score + 5 * cubes);
        EXPECT_EQ(tasks.moves(), 19);
        LevelStats fired = board().stats();
        // Both "cubes" and the counts by colour such as "cubes3" go, which leaves just the bonuses
        // to compare.
        std::erase_if(fired, [](const auto& entry) { return entry.first.starts_with("cubes"); });
        EXPECT_EQ(fired, stats);
    }
}

TEST_F(Bonuses, AFanDrawsInItsColourColumnByColumnForDoublePoints) {
    // The three reds lie apart in columns 1, 2 and 9, so the order in which they vanish shows the
    // sweep by columns.
    play(checkerboardWith({{{5, 5}, "F.3"}, {{1, 9}, "r"}, {{2, 2}, "r"}, {{9, 1}, "r"}}), {.goals = {{"basic.3", 9}}});
    tapCell({5, 5});
    for (const GridPos red : {GridPos{1, 9}, {2, 2}, {9, 1}}) {
        wait(83ms);
        EXPECT_EQ(at(red), "r");
        frames(1);
        EXPECT_EQ(at(red), "_");
    }
    settle();
    // Each red counts once for the goal, 9 - 3 = 6, but twice in the statistics, where 3 cubes
    // become 6. The score doubles the 5 points of a cube as well, and adds 200 for each goal
    // piece.
    EXPECT_EQ(left("basic.3"), 6);
    EXPECT_EQ(tasks.score(), 200 + 3 * (10 + 200));
    EXPECT_THAT(board().stats(), IsSupersetOf({Pair("b3", 1), Pair("cubes", 6), Pair("cubes3", 6)}));
}

TEST_F(Bonuses, AFanWithALineOrABombLeavesOneForEachCube) {
    const struct {
        std::string partner;
        std::string kind;
        std::string key;
        int score;
    } cases[] = {{"H", "line", "b1", 600}, {"B", "bomb", "b2", 700}};

    for (const auto& [partner, kind, key, score] : cases) {
        SCOPED_TRACE(kind);
        play(checkerboardWith({{{5, 5}, partner}, {{6, 5}, "F.3"}, {{1, 9}, "r"}, {{9, 1}, "r"}}));
        tapCell({5, 5});
        // At 475 ms the red in the first column has become a bonus. It still stands at 1325 ms and
        // is gone at 1375 ms, while the one in column 9 has yet to fire.
        wait(Millis{fused + 100 + 150});
        ASSERT_TRUE(cell({1, 9}).go_is_a(kind));
        wait(850ms);
        EXPECT_TRUE(cell({1, 9}).go_is_a(kind));
        wait(50ms);
        EXPECT_EQ(at({1, 9}), "_");
        EXPECT_TRUE(cell({9, 1}).go_is_a(kind));

        settle();
        // The partner's own kind is counted three times: once for the partner and once for each of
        // the two reds that turned into it.
        EXPECT_THAT(board().stats(), IsSupersetOf({Pair(key + "b3", 1), Pair(key, 3), Pair(std::string{"b3"}, 1)}));
        // The number of cubes is read from the board, while the fixed part must not depend on what
        // the new bonuses happen to hit.
        EXPECT_EQ(tasks.score(), score + 5 * board().stats().at("cubes"));
    }
}

TEST_F(Bonuses, OnlyTheTwoStrongestOfAGroupCombine) {
    // The tapped line is the weakest of the three, so it starts the move but is missing from the
    // statistics. No cube is red, which leaves the bare 700 points.
    play({"H B F.3 p b"});
    move({1, 1});
    EXPECT_EQ(board().stats(), (LevelStats{{"b2", 1}, {"b2b3", 1}, {"b3", 1}}));
    EXPECT_EQ(tasks.score(), 700);
    EXPECT_EQ(tasks.moves(), 19);
}

TEST_F(Bonuses, SetEachOtherOffAndFireOnlyOnce) {
    play({"b p b V",  //
          "p b p b",  //
          "H p b V"});
    move({1, 1});
    EXPECT_THAT(board().stats(), IsSupersetOf({Pair("b1", 3), Pair("cubes", 3)}));
    // The tapped line hits two cubes and the bonus at 4, 1, whose column holds one more cube and
    // the bonus at 4, 3. That makes 3 * 100 + 3 * 5, and a bonus firing twice would raise it.
    EXPECT_EQ(tasks.score(), 315);
}

TEST_F(Bonuses, ASecondFanLeavesAloneWhatTheFirstHasPutInPlaceOfItsCubes) {
    play({"F.3 B p r b F.3"});
    tapCell({1, 1});
    wait(Millis{fused});
    // The second fan is set off after the first pair has fused. It has the same colour, so it
    // would take the cube at 4, 1 if that were still one, but a bomb already stands there.
    cell({6, 1}).remove();
    wait(500ms);
    EXPECT_EQ(at({4, 1}), "B");
    settle();
}

TEST_F(Bonuses, OneThatTurnsOutToStandAloneFiresAlone) {
    play({"H B p"});
    // The partner is destroyed directly, without a turn, just before the tap. The line must then
    // fall back to its own effect, for 100 points and 5 for the one cube.
    cell({2, 1}).go()->destroy();
    move({1, 1});
    EXPECT_THAT(board().stats(), Contains(Pair("b1", 1)));
    EXPECT_EQ(tasks.score(), 105);
}

TEST_F(Bonuses, OneUnderIceIsStillUntilTheIceBreaks) {
    play({"H B|ice r r"});
    const Bonus& bomb = *cell({2, 1}).goAs<Bonus>();
    EXPECT_TRUE(bomb.animation().paused());
    // The line counts itself alone, although a bomb lies right beside it: a bonus under ice joins
    // no group, and the tap on it below costs no move.
    EXPECT_EQ(cell({1, 1}).goAs<Bonus>()->numberSiblings(), 1);
    move({2, 1});
    EXPECT_EQ(tasks.moves(), 20);

    // Popping the reds beside the bomb breaks its ice. After that the same tap fires the pair.
    move({3, 1});
    EXPECT_FALSE(bomb.animation().paused());
    move({2, 1});
    EXPECT_THAT(board().stats(), Contains(Pair("b1b2", 1)));
}

}  // namespace
}  // namespace tilepop
