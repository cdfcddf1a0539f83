/*
 * Leads a level from its last move to its result window, and keeps the ledger in step with the
 * outcome. When moves run out, the board's ending calls offerMoves(); an accepted offer returns
 * control to the ending with more moves, and a refused one may lead to a second offer before the
 * game ends. decide() opens the ledger entry, and each later star and the final result revise that
 * same entry through decision_.
 */
#include "core/gameplay/levelEnd.hpp"

#include "core/gameplay/board.hpp"
#include "core/gameplay/tasks.hpp"
#include "core/shell.hpp"

namespace tilepop {
namespace {

constexpr int movesSold = 5;

Vec2 windowPosition(const Ui& ui) {
    return ui.CC - Vec2{0, 50};
}

void showWin(Shell& shell, const LevelRecord& level, const LevelOutcome& outcome) {
    create123StarsWnd(shell, shell.topUI,
                      {.caption = shell.ui.LOC("menu.playlevel", {{"n", level.v}}),
                       .stars = outcome.stars,
                       .score = outcome.score,
                       .stats = outcome.stats,
                       .plevel = level,
                       .position = windowPosition(shell.ui),
                       .onclose = [&shell](bool) { shell.topUI.openPage("home"); }});
}

void showLoss(Shell& shell, const LevelRecord& level, const LevelStats& stats, const StartLevel& replay, Image* fade) {
    const auto goHome = [&shell](bool played) {
        if (!played) shell.topUI.openPage("home");
    };
    // The window calls this after showLoss has returned, so the record, statistics and replay are
    // captured by value. Passing the dimming image on lets the reopened window take over the
    // existing one.
    const auto showAgain = [&shell, level, stats, replay](Image& dim) { showLoss(shell, level, stats, replay, &dim); };
    create123StarsWnd(shell, shell.topUI,
                      {.caption = shell.ui.LOC("game.over"),
                       .stars = 0,
                       .stats = stats,
                       .plevel = level,
                       .position = windowPosition(shell.ui),
                       .fade = fade,
                       .onstart = replay,
                       .onclose = goHome,
                       .onhero = showAgain});
}

}  // namespace

LevelEnd::LevelEnd(Shell& shell, Board& board, const LevelRecord& plevel, StartLevel onreplay)
    : shell_{shell}, board_{board}, plevel_{plevel}, onreplay_{std::move(onreplay)} {
    board.ending.onOutOfMoves = guard([this] { offerMoves(); });
    board.ending.onResult = guard([this](const LevelOutcome& outcome) {
        // The ledger is brought up to date before a window opens, using the entry that decide()
        // stored in decision_.
        shell_.data.ledger.revise(decision_, reported(outcome.score, outcome.stars, outcome.stats));
        if (outcome.won) {
            showWin(shell_, plevel_, outcome);
        } else {
            showLoss(shell_, plevel_, outcome.stats, onreplay_, nullptr);
        }
    });
}

void LevelEnd::decide() {
    // The entry has to be made before onStar is set, because the callback revises it by the number
    // returned here.
    decision_ = shell_.data.ledger.decide(standing());
    // The bonus time may earn more.
    board_.tasks.onStar = guard([this] { shell_.data.ledger.revise(decision_, standing()); });
}

Ledger::Result LevelEnd::standing() const {
    const bool won = board_.ending.isGameWon();
    // A win counts for at least one star, even when the score is below the first threshold.
    // reported() relies on this, as it takes zero stars for a loss and then records a score of 0.
    const int stars = won ? std::max(1, board_.tasks.getStarsCount()) : 0;
    return reported(board_.tasks.score(), stars, board_.stats());
}

// As the result window reports it, which shows a loss without its score.
Ledger::Result LevelEnd::reported(int score, int stars, const LevelStats& stats) const {
    return {plevel_, stars > 0 ? score : 0, stars, stats};
}

void LevelEnd::offerMoves() {
    shell_.ui.audio.stopMusic();
    offer(Offer::nomoves, "question", nullptr);
}

void LevelEnd::offer(Offer type, std::string_view sound, Image* fade) {
    // The type is captured because the answer is handled differently for each offer: refusing the
    // first may lead to the second, refusing the second ends the game.
    const auto closed = [this, type](OfferResult result, ModalWnd& window) {
        onOfferClosed(type, result, window.fade);
    };
    createSmallWnd(shell_, board_.foreground,
                   {.type = type,
                    .tries = nTry_,
                    .adstry = adsTry_,
                    .position = windowPosition(shell_.ui),
                    .fade = fade,
                    .onclose = guard(closed)});
    shell_.ui.audio.play(sound, {.delay = 30ms});
}

void LevelEnd::onOfferClosed(Offer type, const OfferResult& result, Image& fade) {
    // Runs before the answer is acted on, so its effects are in place when play continues or the
    // next offer opens.
    call(afterOffer);
    if (result) {
        // Moves from videos and bought moves are counted apart, so a watched video leaves nTry_ as
        // it is. The next window receives both counters.
        ++(result.admoves ? adsTry_ : nTry_);
        shell_.ui.audio.continueMusic();
        // An offer paid by video brings its own number of moves; any other accepted offer gives
        // five.
        board_.ending.continueWith(result.admoves.value_or(movesSold));
    } else if (type == Offer::nomoves && shell_.powerBar.level() > 0) {
        offer(Offer::powerbar, "question2", &fade);
    } else {
        board_.ending.runGameEnd(false);
    }
}

}  // namespace tilepop
