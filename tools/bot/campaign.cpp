#include "bot/campaign.hpp"

#include "app/app.hpp"
#include "core/gameplay/board.hpp"
#include "core/gameplay/tasks.hpp"
#include "core/shell.hpp"
#include "drive/game.hpp"
#include "drive/level.hpp"

#include <fmt/core.h>

namespace tilepop::bot {
namespace {

/// Longer than the pause between a window's closing and the opening of the next.
constexpr Millis glance = 1500ms;
constexpr int mostGlances = 40;
/// So many losses in a row would be a wonder even on the hardest level.
constexpr int mostTries = 60;

/// The captions that take a reward or lead on, in the order they are preferred. None of them costs anything.
constexpr std::string_view onwardKeys[] = {"menu.continue", "menu.claim", "menu.open",
                                           "menu.gotit",    "menu.ok",    "menu.close"};
constexpr std::string_view closeButton = "close-btn.png";

class Campaign {
public:
    Campaign(drive::Game& game, const CampaignOptions& options)
        : game_{game}, shell_{game.app().shell()}, options_{options}, style_{options.style} {}

    CampaignReport play() {
        while (reachHomePage() && !isAtTheEnd() && playLevel()) continue;
        for (const std::string& missing : game_.engine.diagnostics.missing()) fail("missing " + missing);
        return report_;
    }

private:
    bool fail(std::string_view reason) {
        report_.fault += fmt::format("level {}: {}\n", shell_.getCurrentLevel(), reason);
        return false;
    }

    bool isAtTheEnd() const {
        const std::string caption = shell_.ui.LOC("menu.nextcoming");
        return game_.sees(caption.substr(0, caption.find('\n')));
    }

    bool pressOnward() {
        const auto pressed = [this](std::string_view key) { return game_.click(shell_.ui.LOC(key)); };
        // The star box comes last, since it can be seen through the windows.
        return std::ranges::any_of(onwardKeys, pressed) || game_.click(closeButton) || pressed("menu.CLAIM");
    }

    /// Goes through whatever windows come up, until the home page has been left in peace for a while.
    bool reachHomePage() {
        int quietGlances = 0;
        for (int glances = 0; glances < mostGlances; ++glances) {
            game_.wait(glance);
            const bool isQuiet = !shell_.topUI.isBlocked() && !pressOnward() && game_.scene() == "scenes.home";
            quietGlances = isQuiet ? quietGlances + 1 : 0;
            if (quietGlances == 2) return true;
        }
        return fail("the way to the home page is barred");
    }

    void waitForHeart() {
        const HeartsRecord hearts = shell_.data.hearts();
        if (hearts.v > 0) return;
        game_.clock.shift(hearts.t);
        ++report_.waits;
    }

    bool playLevel() {
        const int level = shell_.getCurrentLevel();
        if (level != firstLevel_ + report_.levelsWon) return fail("it is not the level that should come now");
        if (++tries_ > mostTries) return fail("it cannot be won");

        waitForHeart();
        if (!drive::enterLevel(game_) || !drive::passIntro(game_)) return fail("it cannot be reached");
        if (options_.onBoardOpen) options_.onBoardOpen(level);

        Board& board = *drive::boardOf(game_);
        ++style_.seed;
        ++report_.games;
        Player player{game_, board, style_};
        player.play();
        if (!player.fault().empty()) return fail(player.fault());
        return !board.ending.isGameWon() || celebrate(board);
    }

    bool celebrate(const Board& board) {
        if (!game_.waitFor(shell_.ui.LOC("menu.continue"), 60s)) return fail("the result does not come");
        tries_ = 0;
        ++report_.levelsWon;
        report_.stars += board.tasks.getStarsCount();
        if (options_.onWin) options_.onWin(report_);
        return true;
    }

    drive::Game& game_;
    Shell& shell_;
    const CampaignOptions& options_;
    Style style_;
    const int firstLevel_ = shell_.getCurrentLevel();
    int tries_ = 0;
    CampaignReport report_;
};

}  // namespace

CampaignReport playCampaign(drive::Game& game, const CampaignOptions& options) {
    return Campaign{game, options}.play();
}

}  // namespace tilepop::bot
