/*
 * Takes a level from play to its result and reports on the way through callbacks. `test` either
 * ends the level or offers more moves, and `continueWith` takes up the offer. A win passes through
 * the bonus time and a loss through a short pause; both meet in `reportAfter`.
 */
#include "core/gameplay/board/ending.hpp"

#include "core/gameplay/board.hpp"
#include "core/gameplay/board/bonusTime.hpp"
#include "core/gameplay/tasks.hpp"
#include "umbo/value.hpp"
#include "utils/ui.hpp"
#include "utils/upgrade.hpp"

namespace tilepop {
namespace {

constexpr Millis pauseAfterLoss = 500ms;

void logStats(const Board& board) {
    umbo::Log& log = board.ui.log;
    log.print("---stats---");
    print_class(log, umbo::Value{board.stats()});
    log.print("---stats---");
}

}  // namespace

void Ending::test() {
    if (!board_.tasks.checkGameOver()) return;

    const bool won = board_.tasks.areTasksFulfilled();
    if (won || !onOutOfMoves) return runGameEnd(won);
    state_ = State::outOfMoves;
    board_.gate.isBlocked = true;
    call(onOutOfMoves);
}

void Ending::continueWith(int moves) {
    // A late or repeated answer changes nothing.
    if (state_ != State::outOfMoves) return;
    state_ = State::playing;
    board_.tasks.incMoves(moves);
    board_.gate.open();
    // No landing is due that could start the next step, so it is started here.
    board_.cycle.onBoardCollapseEnd();
}

void Ending::runGameEnd(bool won) {
    // Lets the call through while more moves are on offer, so that a refusal can become a loss.
    if (hasEnded()) return;
    state_ = won ? State::won : State::lost;
    board_.gate.isBlocked = true;
    call(onGameEnd);
    logStats(board_);

    if (won) {
        celebrate();
    } else {
        reportAfter(pauseAfterLoss);
    }
}

void Ending::abandon() {
    state_ = State::abandoned;
    board_.gate.isBlocked = true;
    bonusTime_.kill();
}

void Ending::onGameOverBoardCollapse() const {
    if (bonusTime_) bonusTime_->finish();
}

void Ending::celebrate() {
    board_.ui.audio.stopMusic();
    board_.gate.waitingSem.destroy();  // Nothing that waits for a turn to settle takes place any more.
    board_.playHero("Game_loop2");
    bonusTime_ = board_.foreground.add<BonusTime>(board_, [this](Millis pause) { reportAfter(pause); });
}

void Ending::reportAfter(Millis delay) {
    // Owned by the board, because the bonus time is already killed when it asks for this.
    board_.ui.timers.delay(delay, board_, [this] {
        const Tasks& tasks = board_.tasks;
        // A win earns at least one star, even when none was counted.
        const int stars = isGameWon() ? std::max(1, tasks.getStarsCount()) : 0;
        call(onResult, LevelOutcome{isGameWon(), stars, tasks.score(), board_.stats()});
    });
}

}  // namespace tilepop
