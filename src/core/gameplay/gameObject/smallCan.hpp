/*
 * Draws a can that falls like any Collapsible and, when destroyed, breaks into three flying parts
 * with a burst of fish.
 */
#pragma once

#include "core/gameplay/gameObject/types/implements/collapsible.hpp"
#include "core/gameplay/pieceArt.hpp"

namespace tilepop {

/// Only a direct hit breaks it.
class SmallCan final : public Collapsible {
public:
    explicit SmallCan(Board& board) : Collapsible{board, {.kind = "smallCan"}} {
        ui().placeImage(*this, {.url = "res/gameplay/gameObjects/smallCan.png", .y = seat.y, .w = 80, .h = 100});
    }

private:
    // Shared by the picture and the parts, so that these start where the can was drawn.
    static constexpr Vec2 seat{0, -10};

    void onDestroy() override {
        audio().play("can_destroy");
        burst({"smallfish"});
        // The sideways ranges do not overlap (50 to 100, -100 to -50, -25 to 25), so the three
        // parts separate.
        throwOff(node(), {.image = "smallcan/1.png", .from = seat, .scale = 1.1f, .dx = {50, 100}, .drop = 1.3f});
        throwOff(
            node(),
            {.image = "smallcan/2.png", .from = seat, .scale = 0.9f, .time = 900ms, .dx = {-100, -50}, .drop = 1.8f});
        throwOff(node(), {.image = "smallcan/3.png", .from = seat, .time = 1100ms, .dx = {-25, 25}, .drop = 0.9f});
    }
};

}  // namespace tilepop
