/*
 * Hangs the next step of the turn on the drain of each counter. The inc and dec methods nest, so a
 * stronger hold also raises the weaker counters, and the timed variants raise at once and lower
 * after their step has run. Input reopens in two places, the drain of `waitingSem` and `open`.
 */
#include "core/gameplay/board/gate.hpp"

#include "core/gameplay/board.hpp"
#include "core/gameplay/tasks.hpp"
#include "utils/ui.hpp"

namespace tilepop {

Gate::Gate(Board& board) : board_{board} {
    waitingSem.addCallback(board, "open", [this] {
        if (!board_.ending.isGameOver()) isBlocked = board_.tasks.checkGameOver();
    });
    blockingSem.setCallback([this] { board_.cycle.collapseBoard(); });
    sem.addCallback(board, "mainSemCB", [this] {
        ++turn_;
        if (!blockingMode) open();
    });
}

void Gate::incWaiting() {
    if (blockingMode) isBlocked = true;
    waitingSem.inc();
}

void Gate::decWaiting() {
    waitingSem.dec();
    if (!isWaiting()) board_.cycle.resumeRestCheck();
}

void Gate::incTempBlocking() {
    incWaiting();
    blockingSem.inc();
}

void Gate::decTempBlocking() {
    // With matched calls this reaches zero only together with `blockingSem`, whose collapse brings
    // its own rest check, so none is resumed here.
    waitingSem.dec();
    blockingSem.dec();
}

void Gate::incBlocking() {
    incTempBlocking();
    sem.inc();
    isBlocked = true;
}

void Gate::decBlocking() {
    decTempBlocking();
    sem.dec();
}

void Gate::blockFor(Millis delay, Callback step) {
    incBlocking();
    board_.ui.timers.delay(delay, board_, [this, step = std::move(step)] {
        call(step);
        decBlocking();
    });
}

void Gate::tempBlockFor(Millis delay, Callback step) {
    incTempBlocking();
    board_.ui.timers.delay(delay, board_, [this, step = std::move(step)] {
        call(step);
        decTempBlocking();
    });
}

void Gate::waitFor(Millis delay, Callback step) {
    incWaiting();
    board_.ui.timers.delay(delay, board_, [this, step = std::move(step)] {
        call(step);
        decWaiting();
    });
}

void Gate::open() {
    // `sem` can drain while an `incTempBlocking` is still held; input then stays closed until
    // `waitingSem` drains.
    if (blockingSem.svalue() > 0 || board_.ending.isGameOver()) return;
    isBlocked = board_.tasks.checkGameOver();
}

}  // namespace tilepop
