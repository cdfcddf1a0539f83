/*
 * Passes pops next door to the spawner base class, which counts the throws, and answers a throw
 * with an animation and, a little later, an egg. The laying runs on a timer and the return to rest
 * on the end of the animation, so neither waits for the other. Throws and taps share
 * isActionPlaying_, and isSpent() decides between the waking and the sleeping animations.
 */
#pragma once

#include "core/gameplay/gameObject/basic.hpp"
#include "core/gameplay/gameObject/egg.hpp"
#include "core/gameplay/gameObject/types/spawner.hpp"

namespace tilepop {

/// The hen lays an egg in place of some cube, and falls asleep after her last. Pops next door count once a turn.
class Chicken final : public Spawner {
public:
    explicit Chicken(Board& board)
        : Spawner{board, "chicken", {2, 2}, 0},
          rack_{ui().placeImage(*this, {.url = "res/gameplay/gameObjects/chicken/rack_light.png",
                                        .x = squareArt.x,
                                        .y = squareArt.y,
                                        .w = 155,
                                        .h = 175})},
          hen_{ui().loadSkeleton(*this, {.dir = "res/gameplay/gameObjects/chicken/",
                                         .name = "Chicken",
                                         .x = squareArt.x,
                                         .y = -31,
                                         .scale = figureScale})} {
        hen_.setAnimationByName(body, "idle_light", true);
        delayedBlink();
    }

    // The base class must read the parameters first, because throwsLeft() depends on them. All the
    // eggs to come are taken off the pending count here, so onThrow must not lower it again.
    void setParams(const Params& params) override {
        Spawner::setParams(params);
        lowerPending("egg", throwsLeft());
    }

    void onNearRemove(const Pop& pop) override {
        if (nearRemoveIgnore_.take(gate())) Spawner::onNearRemove(pop);
    }

private:
    // Separate tracks let a blink or the snoring play over the body animation without replacing
    // it.
    enum Track { eyes, body, snore };

    void onThrow() override {
        audio().play("chicken_dec", {.delay = 50ms});
        act("action_light", "idle_light");
        // Set after act() has started the action, so that it is the action's end that is awaited.
        // Whether she is spent is asked only then, which lets the last throw play out before she
        // sleeps.
        onNextComplete(hen_, [this] {
            isActionPlaying_ = false;
            if (isSpent()) fallAsleep();
        });
        timers().delay(1035ms, *this, [this] { lay(); });
    }

    // The target is chosen when the timer fires, from the board as it is then. If no cell holds a
    // free cube, the throw is used up without an egg.
    void lay() {
        Cell* target = pickTarget(holdsFreeCube);
        if (!target) return;

        audio().play("chicken_pop", {.delay = 70ms});
        burst({"chicken", "chicken1"}, {squareArt.x, -11});
        // The cube has to go first, since the egg is placed in the same cell.
        target->remove();
        launch(board().place<Egg>(*target),
               {.from = hen_.position() + Vec2{0, 20},
                .startScale = {0.4f, 0.3f},
                .growth = 200ms,
                .hop = 125,
                .time = 400ms,
                .easing = Easing::inOutQuad},
               {});
    }

    void fallAsleep() {
        // Takes away a blink that may still be on its track, so it does not lie over the sleeping
        // face.
        hen_.clearTrack(eyes);
        hen_.setAnimationByName(snore, "zzz", true);
        hen_.setAnimationByName(body, "idle_dark", true);
        rack_.picture = ui().picture("res/gameplay/gameObjects/chicken/rack_dark.png");
    }

    // Each blink sets the timer for the next, 1 to 3 seconds on. The first timer to find her spent
    // ends the chain.
    void delayedBlink() {
        timers().delay(decor().range(1000, 3000) * 1ms, *this, [this] {
            if (isSpent()) return;
            hen_.setAnimationByName(eyes, "blink_light", false);
            delayedBlink();
        });
    }

    void onTouch() override {
        if (isActionPlaying_) return;
        if (isSpent()) {
            act("tap_dark", "idle_dark");
        } else {
            audio().play("chicken_touch");
            act("tap_light", "idle_light");
        }
        onNextComplete(hen_, [this] { isActionPlaying_ = false; });
    }

    // Raises the flag but does not lower it: the caller must do so when the action completes, or
    // later taps would be ignored.
    void act(std::string_view action, std::string_view idle) {
        isActionPlaying_ = true;
        shake();
        playThenLoop(hen_, action, idle, body);
    }

    void shake() override { tilepop::shake(tweens(), *this, 2, 200ms, {.y = -10, .rotation = 3}); }

    void animateFlying(Task& task, Millis wait, const FlightOptions& options) override {
        if (options.img) tossToGoal(ui(), task, *options.img, wait);
    }

    Image& rack_;
    SkeletonObject& hen_;
    bool isActionPlaying_ = false;
    OncePerTurn nearRemoveIgnore_;
};

}  // namespace tilepop
