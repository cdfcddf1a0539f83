/*
 * Leaves the answer to a direct hit to the base class, with no onRemove of its own, and adds only
 * the picture, the shake and the effects of breaking.
 */
#pragma once

#include "core/gameplay/pieceArt.hpp"

namespace tilepop {

/// Stays where it is until a direct hit breaks it.
class IronBox final : public GameObject {
public:
    explicit IronBox(Board& board) : GameObject{board, {.kind = "ironBox"}} {
        ui().placeImage(*this, {.url = "res/gameplay/gameObjects/box/iron.png", .y = -10, .w = 83, .h = 98});
    }

private:
    void onDestroy() override {
        audio().play("ironbox_destroy");
        burst({"ironbox", "ironbox1"});
        // One random force sets both size and height, so a bigger piece rises higher: 1.1 gives a
        // rise of 44, and 1.5 gives 60.
        const float force = decor().between(1.1f, 1.5f);
        throwOff(node(), {.image = "ironbox/1.png",
                          .from = {0, -40},
                          .scale = force,
                          .time = 1200ms,
                          .dx = {-50, 50},
                          .rise = 40 * force,
                          .drop = 15});
    }

    void shake() override { tilepop::shake(tweens(), *this, 2, 300ms, {.rotation = 15}); }
};

}  // namespace tilepop
