#pragma once

#include "core/gameplay/pieceArt.hpp"

namespace tilepop {

/// Freezes its cell until a direct hit or a pop next door breaks it.
class Ice final : public AddOn {
public:
    explicit Ice(Board& board) : AddOn{board, {.kind = "ice", .order = 2, .blocking = true}} { drawBlock(*this); }

    bool onRemove() override {
        audio().play("ice_destroy");
        burst({"ice"});
        flash();
        return true;
    }

    bool onNearRemove(const Pop& /*pop*/) override {
        node().blockNearRemove();  // Or the next cube of the same group would reach the piece beneath.
        return onRemove();
    }

    void flash() const {
        Image& light = drawBlock(node().topGroup);
        light.blend = Blend::add;
        tweens().to(light, {.alpha = 0}, {.time = 150ms, .onComplete = light.killer()});
    }

private:
    Image& drawBlock(Group& parent) const {
        return ui().placeImage(parent, {.url = "res/gameplay/addons/ice.png", .w = 80, .h = 127});
    }
};

}  // namespace tilepop
