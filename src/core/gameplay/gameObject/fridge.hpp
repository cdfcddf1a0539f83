/*
 * Answers a throw by queueing the door's opening and closing, and 200ms later places ice on a
 * chosen cell and launches it from the middle of the fridge. When the door has closed and no
 * throws are left, the tape follows. The door hangs in the top group of the cell, apart from the
 * body, and is removed by onDestroy.
 */
#pragma once

#include "core/gameplay/addon/ice.hpp"
#include "core/gameplay/gameObject/types/spawner.hpp"

namespace tilepop {

/// Throws ice onto some small piece, and is taped shut after its last throw.
class Fridge final : public Spawner {
public:
    explicit Fridge(Board& board)
        : Spawner{board, "fridge", {1, 2}, 1},
          overhang_{add<Overhang>(*this)},
          door_{ui().loadSkeleton(overhang_, {.dir = "res/gameplay/gameObjects/fridge/",
                                              .name = "Fridge",
                                              .y = middle.y,
                                              .scale = figureScale,
                                              .animation = "close_static"})} {
        ui().placeImage(*this, {.url = "res/gameplay/gameObjects/fridge/body.png", .y = -50, .w = 77.5, .h = 175});
        // The resting animation also ends while throws remain, so isSpent() is asked too. The tape
        // animations have other names and do not set this off again.
        door_.onComplete = [this](const std::string& animation) {
            if (animation == "close_static" && isSpent()) playInTurn({"tapes", "tapes_static"});
        };
    }

private:
    static constexpr Vec2 middle{0, -39};

    void onPlaced() override { node().topGroup.insert(overhang_); }
    void onDestroy() override { overhang_.kill(); }

    void onThrow() override {
        shake();
        playInTurn({"open", "close", "close_static"});
        // Lowered at the throw itself, before it is known whether throwIce() will find a cell.
        lowerPending("ice");
        timers().delay(200ms, *this, [this] { throwIce(); });
    }

    void throwIce() {
        Cell* target = pickTarget(
            [](const Cell& cell) { return !cell.addon_is_a("ice") && !cell.isEmpty() && !cell.go_is_a("composite"); });
        if (!target) return;

        // The ice belongs to its cell before it flies, so another search during the flight passes
        // that cell over.
        Ice& ice = board().place<Ice>(*target);
        launch(ice, {.from = middle, .to = {0, -5}, .hop = -40}, [this, &ice] {
            // Swells and settles in two steps of 100ms, and the gate is held for the same 200ms.
            tweens().to(ice, {.scale = 1.05f}, {.time = 100ms, .easing = Easing::outQuad});
            tweens().to(ice, {.scale = 1}, {.time = 100ms, .delay = 100ms, .easing = Easing::outQuad});
            gate().tempBlockFor(200ms, {});
        });
    }

    // Clearing the track drops what an earlier throw had queued, so the new animations start at
    // once and not after the old ones.
    void playInTurn(std::initializer_list<std::string_view> animations) {
        door_.clearTrack(0);
        for (const std::string_view animation : animations) door_.addAnimationByName(0, animation, false);
    }

    void shake() override {
        // The door is not inside the body's own group, so it has to nod separately.
        nod(*this);
        nod(door_);
    }

    Overhang& overhang_;
    SkeletonObject& door_;
};

}  // namespace tilepop
