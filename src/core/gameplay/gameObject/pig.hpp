/*
 * Places the bubble on a chosen cell during the throw itself, without waiting for the pig's
 * animation. The animation runs beside it and at its end either returns the pig to idling or,
 * after the last throw, closes it. Throws and taps share isActionPlaying_, so neither starts its
 * animation over one that is still running.
 */
#pragma once

#include "core/gameplay/addon/bubble.hpp"
#include "core/gameplay/gameObject/types/spawner.hpp"

namespace tilepop {

/// Blows a bubble onto some cell at once. The rest of the move cannot burst it.
class Pig final : public Spawner {
public:
    explicit Pig(Board& board)
        : Spawner{board, "pig", {2, 2}, 1},
          pig_{ui().loadSkeleton(*this, {.dir = "res/gameplay/gameObjects/pig/",
                                         .name = "Pig",
                                         .x = squareArt.x,
                                         .y = -54,
                                         .scale = figureScale,
                                         .animation = "idle1"})} {
        // The skeleton is created first, in the initialiser list, so the box has to be sent behind
        // it.
        ui().placeImage(
                *this,
                {.url = "res/gameplay/gameObjects/pig/box.png", .x = squareArt.x, .y = squareArt.y, .w = 154, .h = 174})
            .toBack();
    }

private:
    void onThrow() override {
        audio().play("pig_dec");
        shake();
        // Tests and raises the flag in one step. A throw that comes while a tap or another throw
        // is playing leaves that animation alone, but still blows its bubble.
        if (!std::exchange(isActionPlaying_, true)) {
            pig_.setAnimationByName(0, "action", false);
            burst({"pig"}, {squareArt.x, -19});
        }
        // Set in either case, so the last throw still leads to the closing when it started no
        // animation of its own.
        onNextComplete(pig_, [this] { onActionEnd(); });
        lowerPending("bubble");
        blowBubble();
    }

    void blowBubble() {
        // Wide pieces are refused except the case, and empty cells are allowed. With no cell to
        // suit, the throw is used up without a bubble.
        Cell* target = pickTarget([](const Cell& cell) {
            return !cell.addon_is_a("bubble") && (!cell.go_is_a("composite") || cell.go_is_a("case"));
        });
        if (!target) return;

        auto& bubble = board().place<Bubble>(*target);
        // Comes before the launch, so the bubble is already inactive while it flies.
        bubble.setInactive();
        // Arrives wider than it is high, 1.1 by 0.91, and the landing springs it back to 1.
        launch(bubble, {.from = squareArt, .to = Bubble::seat, .endScale = {1.1f, 0.91f}, .hop = -150},
               [this, &bubble] {
                   audio().play("pig_add", {.delay = 30ms});
                   tweens().to(bubble, {.scale = 1}, {.time = 500ms, .easing = Easing::outElastic});
               });
    }

    // Asks whether the pig is spent when the animation ends, so a last throw made meanwhile is
    // taken into account.
    void onActionEnd() {
        isActionPlaying_ = false;
        if (!isSpent()) return pig_.setAnimationByName(0, "idle1", true);
        audio().play("pig_close", {.delay = 700ms});
        playThenLoop(pig_, "transfer", "idle2");
    }

    void onTouch() override {
        // Leaves at once if something is playing. Otherwise the flag is now raised, and the
        // handler at the end must lower it or later taps would do nothing.
        if (std::exchange(isActionPlaying_, true)) return;
        if (isSpent()) {
            audio().play("pig_touch_closed");
            playThenLoop(pig_, "tap2", "idle2");
        } else {
            audio().play("pig_touch");
            shake();
            playThenLoop(pig_, "tap", "idle1");
        }
        onNextComplete(pig_, [this] { isActionPlaying_ = false; });
    }

    SkeletonObject& pig_;
    bool isActionPlaying_ = false;
};

}  // namespace tilepop
