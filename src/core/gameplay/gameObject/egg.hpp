/*
 * Moves through its stages one step at a time, with stage_ choosing the picture, the sound and the
 * answer to a tap. The last step starts hatch(), which lifts the skeleton out of the piece and
 * holds the gate, and then leave(), which counts the egg and destroys it. If the count is taken,
 * animateFlying carries the same skeleton to the goal.
 */
#pragma once

#include "core/gameplay/gameObject/types/steppingPiece.hpp"
#include "core/gameplay/pieceArt.hpp"
#include "core/gameplay/task.hpp"

namespace tilepop {

/// Cracks twice, shows its chick at the third step and hatches at the fourth. The chick flies to the goal.
class Egg final : public SteppingPiece {
public:
    explicit Egg(Board& board)
        : SteppingPiece{board, {.kind = "egg", .taskFlying = true}},
          egg_{ui().loadSkeleton(*this, {.dir = "res/gameplay/gameObjects/egg/",
                                         .name = "Chiken_small",
                                         .y = -5,
                                         .scale = figureScale,
                                         .animation = "Egg_idle_01"})} {}

private:
    // Counting starts at 1, so the third step reaches this stage and the fourth goes one past it.
    static constexpr int peekingStage = 4;

    void step() override {
        ++stage_;
        if (stage_ < peekingStage) {
            audio().play("egg_dec12", {.delay = 10ms});
            // The first step shows Egg_idle_02 and the second Egg_idle_03.
            egg_.setAnimationByName(0, fmt::format("Egg_idle_0{}", stage_), true);
            shake();
        } else if (stage_ == peekingStage) {
            audio().play("egg_dec3", {.delay = 40ms});
            burst({"egg"});
            shake();
            chirp();
        } else if (stage_ == peekingStage + 1) {
            // Only the exact stage hatches, so a further step during the hatching raises stage_ to
            // 6 and does nothing else.
            hatch();
        }
    }

    void onTouch() override { stage_ == peekingStage ? chirp() : shake(); }
    void shake() override { tilepop::shake(tweens(), egg_, 1, 250ms, {.y = 10, .xScale = 0.2f, .yScale = -0.2f}); }
    void chirp() { playThenLoop(egg_, "Tap_04(with_blinks)", "Idle_04(with_blinks)"); }

    void hatch() {
        // Running shakes are stopped before the skeleton changes parent, or they would go on
        // moving it there.
        tweens().cancel(egg_);
        tweens().cancel(*this);
        moveInPlace(egg_, node().topGroup);
        stopFalling();
        loseNode();
        playThenLoop(egg_, "Fly_04", "Fly_05(with_blinks)");
        audio().play("egg_dec4", {.delay = 200ms});
        gate().isBlocked = true;
        gate().tempBlockFor(450ms, guard([this] { leave(); }));
    }

    void leave() {
        burst({"egg"}, {0, 20});
        // A refused count brings no flight to take the skeleton away, so it is faded out here.
        if (!globalCountInc()) fadeAway(node(), egg_);
        destroy(Counted::no);
    }

    void animateFlying(Task& task, Millis wait, const FlightOptions& /*options*/) override {
        moveInPlace(egg_, task);
        // Holds the audio and the arrival but not this, because leave() destroys the egg while the
        // chick is still to land.
        const auto land = [&audio = audio(), arrive = arrivalAt(task, egg_)] {
            audio.play("fly_end", {.delay = 50ms});
            arrive();
        };
        // Both movements end together: with a wait of 100ms, x starts at 250ms and runs for 600ms,
        // and y runs for 850ms. The later start of x bends the path.
        tweens().to(egg_, {.x = 20}, {.time = 600ms, .delay = 200ms + wait / 2, .easing = Easing::inQuad});
        tweens().to(egg_, {.y = 35, .yScale = 1.4f},
                    {.time = 800ms + wait / 2, .easing = Easing::inQuad, .onComplete = land});
    }

    SkeletonObject& egg_;
    int stage_ = 1;
};

}  // namespace tilepop
