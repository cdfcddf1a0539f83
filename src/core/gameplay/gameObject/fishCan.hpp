/*
 * Counts direct hits in stage_ and picks the animation from that number. Since onRemove returns
 * false, a hit does not remove the can by itself: incStage() calls destroy() at the last stage,
 * and onDestroy then plays the sound and scatters the parts.
 */
#pragma once

#include "core/gameplay/pieceArt.hpp"

namespace tilepop {

/// Takes five direct hits, one from each source: the first opens it, and each of the others takes a fish.
class FishCan final : public GameObject {
public:
    explicit FishCan(Board& board)
        : GameObject{board, {.kind = "fishCan", .sizes = {2, 2}, .bonusSolitaryReact = true}},
          can_{ui().loadSkeleton(*this, {.dir = "res/gameplay/gameObjects/fishCan/",
                                         .name = "Sprats",
                                         .x = squareArt.x,
                                         .y = squareArt.y,
                                         .scale = figureScale})} {}

private:
    // The count starts at 0, so the fifth hit reaches this.
    static constexpr int lastStage = 5;

    bool onRemove(const Hit& /*hit*/) override {
        incStage();
        return false;
    }

    void incStage() {
        // Raised before the test, so the last hit goes straight to the destruction without another
        // animation or shake. The first hit opens the can, the second plays Out1 and then Loop1,
        // and the fourth Out3 and then Loop3.
        if (++stage_ == lastStage) return destroy();
        if (stage_ == 1) {
            playThenLoop(can_, "Open", "LoopFull");
            audio().play("can_open", {.delay = 30ms});
        } else {
            playThenLoop(can_, fmt::format("Out{}", stage_ - 1), fmt::format("Loop{}", stage_ - 1));
            audio().play("can_dec", {.delay = 50ms});
        }
        shake();
    }

    void onDestroy() override {
        audio().play("can_destroy", {.delay = 50ms});
        burst({"can", "fish"}, squareCentre);
        // One part goes 50 to 100 to the right and the other as far to the left, so the two come
        // apart.
        throwOff(node(),
                 {.image = "fishcan/1.png", .from = squareCentre, .scale = 1.1f, .dx = {50, 100}, .drop = 1.3f});
        throwOff(node(), {.image = "fishcan/2.png",
                          .from = squareCentre,
                          .scale = 0.9f,
                          .time = 900ms,
                          .dx = {-100, -50},
                          .drop = 1.8f});
    }

    void shake() override { tilepop::shake(tweens(), can_, 3, 300ms, {.scale = -0.1f, .rotation = 5}); }

    SkeletonObject& can_;
    int stage_ = 0;
};

}  // namespace tilepop
