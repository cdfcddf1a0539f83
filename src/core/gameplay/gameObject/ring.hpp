/*
 * Alternates a box between shut and open on top of SteppingPiece. A step opens a shut box and
 * destroys an open one, while a callback on the gate's semaphore runs onTurnEnd() to shut it
 * again. Two flags carry the state between these paths, and each change of state also switches the
 * skeleton to its matching loop.
 */
#pragma once

#include "core/gameplay/gameObject/types/steppingPiece.hpp"
#include "core/gameplay/pieceArt.hpp"

namespace tilepop {

/// A ring in a box. One step opens the box and the next takes the ring; left alone for a whole turn, it snaps shut.
class Ring final : public SteppingPiece {
public:
    explicit Ring(Board& board)
        : SteppingPiece{board, {.kind = "ring", .taskFlying = true}},
          ring_{ui().loadSkeleton(
              *this, {.dir = "res/gameplay/gameObjects/ring/", .name = "Ring", .y = 20, .scale = figureScale})} {
        gate().sem.addCallback(*this, "close", [this] { onTurnEnd(); });
    }

    bool opened() const { return opened_; }

private:
    void step() override { incState(); }

    void incState() {
        if (opened_) return destroy();
        audio().play("ring_open", {.delay = 50ms});
        // Both flags go up together, so the end of the opening turn uses up igonreCurrentTurn_ and
        // leaves the box open. Opened in turn 5, it shuts at the end of turn 6 unless a step takes
        // the ring first.
        opened_ = igonreCurrentTurn_ = true;
        playThenLoop(ring_, "Open", "OpenLoop");
    }

    void onTurnEnd() {
        // The exchange clears the flag as it reads it, so one opening spares one turn end.
        if (std::exchange(igonreCurrentTurn_, false) || !opened_) return;
        audio().play("ring_close", {.delay = 10ms});
        opened_ = false;
        playThenLoop(ring_, "Close", "CloseLoop");
    }

    void onDestroy() override {
        audio().play("ring_destroy", {.delay = 100ms});
        audio().play("ring_destroy_end", {.delay = 650ms});
        throwOff(node(), {.image = "ring/1.png",
                          .from = {0, -30},
                          .scale = 1.2f,
                          .time = 900ms,
                          .dx = {80, 120},
                          .dir = 1,
                          .drop = 1});
        throwOff(node(),
                 {.image = "ring/2.png", .from = {0, 30}, .scale = 1.2f, .dx = {80, 120}, .dir = -1, .drop = 1.8f});
    }

    SkeletonObject& ring_;
    bool opened_ = false;
    bool igonreCurrentTurn_ = false;
};

}  // namespace tilepop
