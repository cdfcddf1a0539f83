#pragma once

#include "core/gameplay/pieceArt.hpp"

namespace tilepop {

/// Locks its cell until a direct hit breaks it, and shields any ice beneath from pops next door.
class Cage final : public AddOn {
public:
    explicit Cage(Board& board) : AddOn{board, {.kind = "cage", .order = 3, .blocking = true}} {
        ui().placeImage(*this, {.url = "res/gameplay/addons/cage.png", .w = 80, .h = 127});
    }

    bool onRemove() override {
        audio().play("cage_destroy", {.delay = 30ms});
        throwOff(node(),
                 {.image = "cage/1.png", .from = {0, -10}, .scale = 1.2f, .dx = {50, 100}, .rise = 50, .drop = 2.5f});
        burst({"cell"});
        return true;
    }
};

}  // namespace tilepop
