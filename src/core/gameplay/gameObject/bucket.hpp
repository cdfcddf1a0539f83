/*
 * Counts one towards the goal for a pop next door or a direct hit, and stays on the board because
 * onRemove returns false. For the flight, animateFlying takes a fish picture from the task, and
 * after the wait leap() throws it up and lets it dive to the goal.
 */
#pragma once

#include "core/gameplay/pieceArt.hpp"
#include "core/gameplay/task.hpp"

namespace tilepop {

/// Never goes. Every pop next door and every direct hit sends a fish to its goal, for as long as that wants any.
class Bucket final : public GameObject {
public:
    explicit Bucket(Board& board) : GameObject{board, {.kind = "bucket", .taskFlying = true}} {
        ui().placeImage(*this, {.url = "res/gameplay/addons/bucket.png", .w = 80, .h = 127});
    }

    void onNearRemove(const Pop& /*pop*/) override { trigger(); }

private:
    bool onRemove(const Hit& /*hit*/) override {
        trigger();
        return false;
    }

    void trigger() {
        // The count comes first and its result decides the shake, so a refused count leaves the
        // bucket still.
        if (globalCountInc()) shake();
    }

    void shake() override { tilepop::shake(tweens(), *this, 1, 300ms, {.y = -10, .xScale = -0.1f, .yScale = 0.2f}); }

    void animateFlying(Task& task, Millis wait, const FlightOptions& /*options*/) override {
        burst({"bucket"}, {0, -30});
        audio().play("fish_start");
        Image& fish = task.getTaskImage();
        // Hidden through the wait, because leap() has yet to put it at the bucket.
        fish.visible = false;
        timers().delay(wait, fish, guard([this, &fish, arrive = arrivalAt(task, fish)] { leap(fish, arrive); }));
    }

    void leap(Image& fish, const Callback& arrive) const {
        fish.visible = true;
        // The start is a point 50 above the centre of the cell, converted into the coordinates of
        // the fish's own parent.
        fish.position(fish.parent()->contentToLocal(node().g.localToContent({0, -50})));
        fish.rotation = 45;
        // The fish turns 45 degrees too far and swings back. Both turns last 800ms together, as do
        // the 480ms rise and the 320ms dive.
        tweens().to(fish, {.rotation = 405}, {.time = 640ms, .easing = Easing::outQuad});
        tweens().to(fish, {.rotation = 360}, {.time = 160ms, .delay = 640ms, .easing = Easing::inQuad});

        // Holds the ui and not this, so the dive reads nothing from the bucket.
        const auto dive = [&ui = ui(), &fish, arrive] {
            ui.audio.play("fish_fly");
            ui.audio.play("fish_end", {.delay = 370ms});
            ui.tweens.to(fish, {.position = Vec2{}, .scale = 1},
                         {.time = 320ms, .easing = Easing::inQuad, .onComplete = arrive});
        };
        tweens().to(fish, {.y = fish.y - 120, .scale = 1.5f},
                    {.time = 480ms, .easing = Easing::outBack, .onComplete = dive});
    }
};

}  // namespace tilepop
