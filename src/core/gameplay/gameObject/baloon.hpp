/*
 * Defines a coloured piece that goes on a direct hit or when a matching pop happens beside it.
 * Both ways are meant to end in `onRemove`, which throws the picture off, flashes, bursts and
 * holds the gate for a moment. `type`, set by `setParams`, picks the picture, the burst and the
 * pops that count as a match.
 */
#pragma once

#include "core/gameplay/gameObject/types/implements/collapsible.hpp"
#include "core/gameplay/pieceArt.hpp"

namespace tilepop {

/// Pops at a direct hit, or when a cube of its colour pops next door. Colour 0 stands for any.
class Baloon final : public Collapsible {
public:
    explicit Baloon(Board& board) : Collapsible{board, {.kind = "baloon"}} {}

    /// Its colour.
    void setParams(const Params& params) override {
        // Numbers out of range are pulled to the nearest end: -1 becomes 0, and anything above
        // `colorCount` becomes `colorCount`.
        type = std::clamp(params.get(1), 0, colorCount);
        clear();
        ui().placeImage(*this,
                        {.url = fmt::format("res/gameplay/gameObjects/baloons/{}.png", *type), .w = 80, .h = 80});
    }

    void onNearRemove(const Pop& pop) override {
        if (type == 0 || type == pop.color) remove({Source::none, node()});
    }

private:
    bool onRemove(const Hit& /*hit*/) override {
        // One draw serves both ends of `dx` and the rotation, so the spin agrees with the drift:
        // -12 drifts by -12 and turns by -120.
        const int sideways = decor().range(-20, 20);
        throwOff(node(), {.image = fmt::format("balls/{}.png", *type),
                          .dx = {sideways, sideways},
                          .rise = decor().between(20, 30),
                          .drop = 15,
                          .rotation = 10 * sideways});
        flash();
        audio().play("ball_destroy", {.delay = 30ms});
        if (type != 0) burst({fmt::format("ball{}", *type), fmt::format("ballx{}", *type)});
        gate().blockFor(100ms, {});
        return true;
    }

    void flash() const {
        Group& layer = node().topGroup;
        Image& blot = ui().createImageRect(layer, {.image = "res/particles/ball#.png",
                                                   .width = 96,
                                                   .height = 96,
                                                   .rotation = decor().range(-45, 45),
                                                   .blend = Blend::add});
        tweens().to(blot, {.alpha = 0}, {.time = 60ms, .easing = Easing::inQuad, .onComplete = blot.killer()});

        Image& circle = ui().createImageRect(
            layer, {.image = "res/particles/oball.png", .width = 30, .height = 30, .blend = Blend::add});
        // Runs after `onRemove` has returned, so it captures the layer and the circle but not
        // `this`. The circle grows for 30 ms and fades for 70 ms, which fills the 100 ms hold.
        const auto scatter = [&ui = ui(), &layer, &circle] {
            ui.emitter(layer, "balls");
            ui.tweens.to(circle, {.scale = 5, .alpha = 0},
                         {.time = 70ms, .easing = Easing::outQuad, .onComplete = circle.killer()});
        };
        tweens().to(circle, {.scale = 4}, {.time = 30ms, .easing = Easing::inQuad, .onComplete = scatter});
    }
};

}  // namespace tilepop
