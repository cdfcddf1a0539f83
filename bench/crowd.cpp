/*
 * Fills the stage with random frames of one sheet at random places, some of them under tweens that
 * last a day, far longer than a measurement.
 */
#include "crowd.hpp"

#include "engine/display/image.hpp"
#include "engine/engine.hpp"
#include "engine/render/imageSheet.hpp"

namespace tilepop {

void addCrowd(Engine& engine) {
    const ImageSheet sheet{engine, "res/gameplay/cubes/cubes.png"};
    const auto somewhere = [&] { return Vec2{engine.random.range(0, 750), engine.random.range(0, 1334)}; };
    for (int i = 0; i < 900; ++i) {
        auto& image = engine.stage.add<Image>(sheet.frame(engine.random.pick(sheet.frameIndex()).first), Vec2{80, 80});
        image.position(somewhere());
        // Five of every nine get past this line: 900 / 9 * 5 = 500.
        if (i % 9 >= 5) continue;
        engine.tweens.to(image, {.position = somewhere(), .rotation = 3600}, {.time = 24h, .easing = Easing::outQuad});
    }
}

}  // namespace tilepop
