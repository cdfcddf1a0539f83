/*
 * Opens a tournament's window and fills it with the board that the data layer delivers.
 * `openBoard` picks the running or the finished window by the icon's status; either one requests
 * its board right after it is added, and the answer arrives in its `receive`. The shared `fill`
 * then swaps in a new `Leaderboard`. A running window that learns of the finish closes itself and
 * opens the finished one, which can offer a prize to claim.
 */
#include "scenes/tour/windows.hpp"

#include "core/buttonui.hpp"
#include "core/shell.hpp"
#include "core/widgets/fillEffect.hpp"
#include "core/windows/challengeWnd.hpp"
#include "scenes/team/base.hpp"
#include "scenes/tour/board.hpp"
#include "scenes/tour/tourButton.hpp"

namespace tilepop::tour {
namespace {

ChallengeWndOptions frameOf(Shell& shell, const WindowParams& params) {
    const auto makeIcon = [&shell](Group& parent, const EventIconOptions& options) -> EventIcon& {
        return parent.add<TourButton>(shell, options);
    };
    return {.type = params.type, .event = makeIcon, .btext = params.btext, .btype = params.btype};
}

class BoardWnd : public ChallengeWnd {
protected:
    BoardWnd(Shell& shell, const WindowParams& params, std::string logName)
        : ChallengeWnd{shell, frameOf(shell, params)},
          params_{params},
          log_{ui_.log.px(std::move(logName))},
          loading_{VTeam{shell}.loading(*this, ui_.AS.cc)} {}

    void fill(const TourBoard& board, Phase phase, Callback onPull = {}) {
        // The old board goes first, because the handle is about to point to the new one and
        // nothing else here could remove it.
        board_.kill();
        board_ = content.add<Leaderboard>(shell_, board, phase, std::move(onPull));
        board_->toBack();
        // The cast relies on `frameOf`, whose factory makes the window's icon a `TourButton`.
        static_cast<TourButton&>(event).setData(board);
    }

    /// Closes it even under another window, since it has nothing left to show.
    void finish() {
        if (!close()) kill();
    }

    const WindowParams params_;
    const umbo::Logger log_;
    Spinner& loading_;

private:
    Handle<Leaderboard> board_;
};

class RunningWnd final : public BoardWnd {
public:
    RunningWnd(Shell& shell, const WindowParams& params) : BoardWnd{shell, params, "tour.list"} {
        tick1s = [this](EpochSeconds now) {
            // Without a `next_` there is no timed refresh. A reply with an error leaves `next_` as
            // it was, so a time that has passed leads to another request at the next tick.
            if (next_ && *next_ < now) refresh();
            return false;
        };
    }

    void refresh() {
        loading_.start();
        shell_.data.challenge.list(params_.type, *this, [this](const TourBoard& board) { receive(board); });
    }

private:
    void receive(const TourBoard& board) {
        loading_.stop();
        // The spinner has stopped by now, and the board from the last good reply stays on show.
        if (board.error) return;
        log_.debug("activate <<", statusWord(board.status), board.close, board.finish, board.next);
        next_ = board.next;
        if (board.status == TourStatus::expired) return finish();
        if (board.status != TourStatus::finished) return fill(board, Phase::running, [this] { refresh(); });
        finish();
        openFinished(shell_, params_);
    }

    std::optional<EpochSeconds> next_;
};

class FinishedWnd final : public BoardWnd {
public:
    FinishedWnd(Shell& shell, const WindowParams& params) : BoardWnd{shell, params, "tour.fin"} {}

    void activate() {
        loading_.start();
        shell_.data.challenge.fin(params_.type, *this, [this](const TourBoard& board) { receive(board); });
    }

private:
    void receive(const TourBoard& board) {
        loading_.stop();
        if (board.error) return;
        if (board.status == TourStatus::expired) return finish();
        fill(board, Phase::finished);
        if (board.fix) offerPrize(*board.fix);
    }

    // The claim button takes the place of the main one. It removes itself before it claims, so one
    // button sends its token once.
    void offerPrize(const std::string& token) {
        btn.visible = false;
        const auto press = [this, token](Button& button) {
            button.kill();
            claim(token);
        };
        createPButton(
            ui_, content,
            {.text = ui_.LOC("menu.claim"), .type = "g", .x = btn.x, .y = btn.y, .width = 400, .onpress = press});
    }

    /// The prize is credited even when the window was closed in the meantime.
    void claim(const std::string& token) {
        log_.debug("claim");
        loading_.start();
        const Callback done = guard([this] { finish(); });
        // This handler captures no `this`, and the request is made in the shell's name; the window
        // is reached only through the guarded `done`. That runs first, so a failed claim closes
        // the window too.
        const auto receive = [&shell = shell_, log = log_, from = params_.event, done](const TourPrize& prize) {
            done();
            if (prize.error) return;
            if (prize.status != "ok") return log.warning("claim failed", prize.status);
            rewardApplyFX(shell, prize.reward, prize.owed, from);
        };
        shell_.data.challenge.fix(token, shell_, receive);
    }
};

}  // namespace

void openRunning(Shell& shell, const WindowParams& params) {
    shell.topUI.group.add<RunningWnd>(shell, params).refresh();
}

void openFinished(Shell& shell, const WindowParams& params) {
    shell.topUI.group.add<FinishedWnd>(shell, params).activate();
}

void openBoard(Shell& shell, const TourButton& icon) {
    const WindowParams params{.type = icon.type, .event = icon.localToContent()};
    // An icon without data counts as not finished. The running window then corrects the choice
    // itself if the reply says otherwise.
    const bool finished = icon.getData() && icon.getData()->status == TourStatus::finished;
    (finished ? openFinished : openRunning)(shell, params);
}

}  // namespace tilepop::tour
