/*
 * Checks the packaged levels as a whole: that new kinds of pieces are introduced and used again,
 * and that a bot can win every level. The fixture lists the levels once for both checks. Winning
 * is tested episode by episode, so a failure names its episode.
 */
#include "bot/levelList.hpp"
#include "bot/table.hpp"
#include "bot/trial.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace tilepop::bot {
namespace {

// The suite below needs this number before any layout is loaded. The first test holds it against
// the last level, so an added episode cannot go unplayed.
constexpr int episodes = 8;

class LevelsTest : public testing::Test, public Table {
protected:
    // Must stay above levels, which is built from it.
    const JsonDocument layouts = device.packagedDocument("layouts");
    const std::vector<ListedLevel> levels = listLevels(layouts);

    std::set<std::string> kindsIn(const LevelLayout& layout) const {
        std::set<std::string> kinds;
        for (const LevelLayout::Placement& placement : layout.placements) {
            if (placement.piece) kinds.insert(catalogue.kindOf(placement.piece->id));
            for (const LevelLayout::Part& addOn : placement.addons) kinds.insert(catalogue.kindOf(addOn.id));
        }
        // Ids without a kind give an empty string, which is not a kind to be taught.
        kinds.erase("");
        return kinds;
    }
};

TEST_F(LevelsTest, EveryKindIsShownWhereItFirstAppearsAndReturnsLater) {
    ASSERT_EQ(levels.back().episode, episodes);
    const JsonDocument help = device.packagedDocument("help");
    // Starting at 1 spares "basic" the need for a tutorial.
    std::map<std::string, int> appearances{{"basic", 1}};
    std::map<int, int> indexInEpisode;
    for (const ListedLevel& level : levels) {
        const JsonView tutorial = help[fmt::format("{}.{}", level.episode, ++indexInEpisode[level.episode])];
        for (const std::string& kind : kindsIn(level.layout)) {
            // Counts levels, not pieces, as kindsIn names a kind once per level. Only the first
            // level, where the count was 0, goes on to the check.
            if (appearances[kind]++ > 0) continue;
            EXPECT_TRUE(tutorial["hl_go"].text() == kind || tutorial["hl_addon"].text() == kind)
                << kind << " in " << level.name;
        }
    }
    for (const auto& [id, kind] : OBJ["ids"].members()) EXPECT_GE(appearances[std::string{*kind.text()}], 2) << id;
}

class EpisodeTest : public LevelsTest, public testing::WithParamInterface<int> {
protected:
    /// Seeds are tried in order rather than listed, so that no change in the use of random numbers spoils them. A level
    /// that is won one game in four fails this once in a hundred thousand such changes.
    bool isWon(const ListedLevel& level) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            const Trial trial = playLayout(*this, level.layout, {.seed = seed});
            EXPECT_EQ(trial.fault, "") << level.name << ", seed " << seed;
            if (trial.outcome && trial.outcome->won) return true;
        }
        return false;
    }
};

TEST_P(EpisodeTest, EveryLevelCanBeWon) {
    for (const ListedLevel& level : levels) {
        if (level.episode == GetParam()) {
            EXPECT_TRUE(isWon(level)) << level.name;
        }
    }
    EXPECT_THAT(engine.diagnostics.missing(), testing::IsEmpty());
}

// Range leaves out its end, hence the + 1 to reach episode 8.
INSTANTIATE_TEST_SUITE_P(, EpisodeTest, testing::Range(1, episodes + 1), testing::PrintToStringParamName{});

}  // namespace
}  // namespace tilepop::bot
