#pragma once

#include "bot/player.hpp"

#include <functional>

namespace tilepop::drive {
class Game;
}

namespace tilepop::bot {

/// How far a campaign has come.
struct CampaignReport {
    int levelsWon = 0;
    int games = 0;
    int stars = 0;
    /// How often it had to wait for a heart.
    int waits = 0;
    /// What went wrong; empty when all is well.
    std::string fault;
};

struct CampaignOptions {
    Style style;
    /// Called as a board opens, before its first move.
    std::function<void(int level)> onBoardOpen;
    std::function<void(const CampaignReport&)> onWin;
};

/// Plays from wherever the game stands until the home page has no more levels, by touches alone. It pays for nothing
/// and opens the star box whenever that is full; out of hearts, it moves the clock on.
CampaignReport playCampaign(drive::Game& game, const CampaignOptions& options = {});

}  // namespace tilepop::bot
