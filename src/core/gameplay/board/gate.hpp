#pragma once

#include "engine/time.hpp"
#include "utils/complexSem.hpp"
#include "utils/semaphore.hpp"

namespace tilepop {

class Board;

/// The board's clock. There is no game loop: whatever takes time raises counters while it runs, and their drains move
/// the turn along.
///
///     raised by          waitingSem   blockingSem   sem
///     incWaiting             x                              work that the end of the level must wait for
///     incTempBlocking        x             x                work that the collapse must wait for
///     incBlocking            x             x         x      work that is part of the move; closes input
///     when it drains     input opens   collapse    the turn ends and input opens
///
/// Each raise is matched by one lowering of the same name. Drains run inside the lowering, in the order of the columns
/// above, so expect the board to have collapsed when it returns. A lowering must happen even if the piece that raised
/// the counter is gone by then: let the board own the timer or tween that does it.
class Gate {
public:
    ComplexSem waitingSem;
    Semaphore blockingSem;
    ComplexSem sem;

    /// Taps are refused.
    bool isBlocked = true;
    /// Input stays closed while anything waits, where it would otherwise open while pieces still fall.
    bool blockingMode = false;

    explicit Gate(Board& board);

    bool isWaiting() const { return waitingSem.svalue() > 0; }
    /// Counts the drains of `sem`.
    int turn() const { return turn_; }

    void incWaiting();
    /// The last one runs the rest check that it has held up.
    void decWaiting();
    void incTempBlocking();
    void decTempBlocking();
    void incBlocking();
    void decBlocking();

    /// `incBlocking` now; after `delay`, `step` and `decBlocking`. The board owns the timer.
    void blockFor(Millis delay, Callback step);
    /// The same with `incTempBlocking`.
    void tempBlockFor(Millis delay, Callback step);
    /// The same with `incWaiting`.
    void waitFor(Millis delay, Callback step);

    /// Accepts taps again, unless the level is decided or the collapse is held.
    void open();

private:
    Board& board_;
    int turn_ = 0;
};

/// Something that may happen once in each turn.
class OncePerTurn {
public:
    bool isTaken(const Gate& gate) const { return turn_ == gate.turn(); }
    /// True the first time in a turn.
    bool take(const Gate& gate) { return std::exchange(turn_, gate.turn()) != gate.turn(); }

private:
    int turn_ = -1;
};

}  // namespace tilepop
