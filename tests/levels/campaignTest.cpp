#include "bot/campaign.hpp"

#include "app/app.hpp"
#include "core/shell.hpp"
#include "data/data.hpp"
#include "drive/game.hpp"

#include <gtest/gtest.h>

namespace tilepop::bot {
namespace {

/// Levels cannot be played again, so a tier that lies far beyond one run through the game could never be claimed.
void expectLastTiersInReach(Data& data) {
    constexpr double marginForLuck = 1.5;
    Amounts counted = data.achieves.dirty();
    const JsonDocument achieves = data.config("achieves").data;
    for (const auto& [id, achieve] : achieves.members()) {
        const double lastTier = achieve["v"].items().back().number().value();
        EXPECT_LE(lastTier, counted[std::string{id}] * marginForLuck) << id;
    }
}

TEST(Campaign, APlayerWhoNeverPaysFinishesTheGame) {
#ifndef __OPTIMIZE__
    GTEST_SKIP() << "hours of play take too long unoptimised";
#endif
    drive::Game game;
    const CampaignReport report = playCampaign(game);
    EXPECT_EQ(report.fault, "");
    EXPECT_EQ(report.levelsWon, 120);
    expectLastTiersInReach(game.app().shell().data);
}

}  // namespace
}  // namespace tilepop::bot
