#include "bot/campaign.hpp"

#include "drive/game.hpp"

#include <gtest/gtest.h>

namespace tilepop::bot {
namespace {

TEST(Campaign, APlayerWhoNeverPaysFinishesTheGame) {
#ifndef __OPTIMIZE__
    GTEST_SKIP() << "hours of play take too long unoptimised";
#endif
    drive::Game game;
    const CampaignReport report = playCampaign(game);
    EXPECT_EQ(report.fault, "");
    EXPECT_EQ(report.levelsWon, 120);
}

}  // namespace
}  // namespace tilepop::bot
