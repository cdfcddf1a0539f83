/*
 * Slides a banner from beyond one side of the screen to the mirrored place beyond the other, towed
 * by an animated bee. Between runs it is parked: hidden at its start, with the bee paused. A
 * flight begins by parking and ends by parking, so every run sets off from the same place.
 */
#include "core/gameplay/tasks/movesBanner.hpp"

#include "core/cf.hpp"
#include "utils/ui.hpp"

namespace tilepop {
namespace {

/// How far beyond the edges of the screen it starts and ends.
constexpr float runUp = 500;

/// Fast, slow in the middle, and fast again.
float outInCubic(float time) {
    // The curve is flat halfway, so the banner lingers there: times 0, 0.25, 0.5 and 1 give 0,
    // 0.4375, 0.5 and 1.
    const float fromMiddle = 2 * time - 1;
    return (fromMiddle * fromMiddle * fromMiddle + 1) / 2;
}

}  // namespace

MovesBanner::MovesBanner(Ui& ui)
    : ui_{ui},
      bee_{ui.loadSkeleton(*this, {.dir = "res/gameplay/5movesBee/",
                                   .name = "Bee",
                                   .x = 230,
                                   .y = -10,
                                   .scale = 0.5,
                                   .animation = "animation1",
                                   .groupId = "tasks"})} {
    ui.placeImage(*this, {.url = "res/gameplay/5moves_left.png", .w = 415, .h = 85}).toBack();
    ui.createText(*this, {.text = ui.LOC("game.movesLeft"),
                          .x = -20,
                          .size = 42,
                          .font = FONT::bernier,
                          .color = COLOR::white,
                          .shadow = Shadow{0, 4, COLOR::shadow1},
                          .w = 320});
    y = 296.5f;
    park();
}

void MovesBanner::fly() {
    // The target below is -x, which mirrors the start only if x is back at the start when the
    // tween is made.
    park();
    visible = true;
    bee_.resume();
    ui_.audio.play("bee5-in-out", {.delay = 50ms});
    ui_.tweens.to(*this, {.x = -x}, {.time = 3s, .easing = &outInCubic, .onComplete = [this] { park(); }});
}

void MovesBanner::park() {
    ui_.tweens.cancel(*this);
    x = ui_.SO.x - ui_.CC.x - runUp;
    visible = false;
    bee_.pause();
}

}  // namespace tilepop
