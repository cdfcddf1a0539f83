/*
 * Plays the opening act of a level around its goals. The constructor sets up a shrunken bubble and
 * a bee in flight, then a timer pops the bubble. Touches count once `ready_` is set, and the
 * accepted one runs the exit, starts the level through `onStart_` and lets the group remove
 * itself.
 */
#include "scenes/gameplay/goalsIntro.hpp"

#include "core/cf.hpp"
#include "core/gameplay/tasks.hpp"
#include "utils/animation.hpp"
#include "utils/ui.hpp"

namespace tilepop {
namespace {

constexpr float tiny = 0.001f;

Group& drawBubble(Ui& ui, Group& parent, const Tasks& tasks) {
    Group& bubble = ui.createGroup(parent, {.x = ui.CC.x, .y = ui.CC.y, .xScale = tiny, .yScale = tiny});
    ui.placeImage(bubble, {.url = "res/gameplay/dialogue.png", .w = 400, .h = 335});
    ui.createText(
        bubble,
        {.text = ui.LOC("game.goals"), .y = -105, .size = 50, .font = FONT::coiny, .color = COLOR::top, .w = 320});
    tasks.copyTasksVisuals(bubble).y = -15;
    return bubble;
}

}  // namespace

GoalsIntro::GoalsIntro(Ui& ui, const Tasks& tasks, Node& dim, Callback onStart)
    : ui_{ui},
      dim_{dim},
      bubble_{drawBubble(ui, *this, tasks)},
      beeGroup_{ui.createGroup(*this, {.x = ui.CC.x - 180, .y = ui.CC.y + 180})},
      bee_{ui.loadSkeleton(
          beeGroup_,
          {.dir = "res/gameplay/bee/", .name = "Bee", .scale = 0.5, .animation = "fly", .defaultMix = 200ms})},
      onStart_{std::move(onStart)} {
    // Index 0 puts the dim behind the bubble and the bee, which the initialiser list has already
    // created.
    insert(dim, 0);
    // The exchange clears the flag as it reads it, so a second touch during the exit cannot call
    // `onStart_` again.
    dim.onTouch = [this](const TouchEvent&) {
        if (std::exchange(ready_, false)) flyOut();
        return true;
    };
    flyIn();
    // The bubble starts at 800 ms and grows for 200 ms, so it is full at 1 s, just as the bee
    // lands.
    ui.timers.delay(800ms, *this, [this] { popBubble(); });
}

void GoalsIntro::flyIn() {
    ui_.audio.play("bee-in", {.delay = 550ms});
    ui_.tweens.from(bee_, {.x = -125, .y = 200}, {.time = 1s});
    ui_.tweens.from(beeGroup_, {.x = 125 - ui_.CC.y, .y = -200 - ui_.CC.x, .xScale = 0.1f, .yScale = 0.3f},
                    {.time = 1s, .easing = Easing::outQuad});
}

void GoalsIntro::popBubble() {
    const Callback talk = [this] {
        shake(ui_.tweens, bubble_, 1, 200ms, {.x = 60, .xScale = 0.32f, .yScale = -0.12f, .rotation = 10});
        bee_.setAnimationByName(0, "talk", true);
        ready_ = true;
    };
    ui_.tweens.to(bubble_, {.scale = 1}, {.time = 200ms, .easing = Easing::inQuad, .onComplete = talk});
}

void GoalsIntro::flyOut() {
    Tweens& tweens = ui_.tweens;
    ui_.audio.play("bee-out", {.delay = 30ms});
    bee_.setAnimationByName(0, "fly", true);

    tweens.to(dim_, {.alpha = 0}, {.time = 400ms, .easing = Easing::inQuad});
    // The shake may still be running, and it would fight the exit over scale and rotation.
    tweens.cancel(bubble_);
    tweens.to(bubble_, {.scale = tiny, .rotation = -75}, {.time = 500ms, .easing = Easing::inBack});
    tweens.to(bee_, {.x = 300, .y = 125}, {.time = 500ms, .easing = Easing::inQuad});
    // The group goes when this 500 ms flight ends, by which time the 400 ms fade of the dim is
    // over.
    tweens.to(beeGroup_, {.position = ui_.SS - ui_.SO - Vec2{300, 125}, .xScale = 1.3f, .yScale = 1.2f},
              {.time = 500ms, .easing = Easing::inOutQuad, .onComplete = killer()});
    onStart_();
}

}  // namespace tilepop
