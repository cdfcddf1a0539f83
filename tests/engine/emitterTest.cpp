/*
 * Checks which movements a live particle follows, depending on whether its position is absolute,
 * relative to the group or unset. The first drawn vertex is measured before and after the group
 * and the emitter are moved, and the shift is compared with the expected one.
 */
#include "engine/particles/emitter.hpp"

#include "engine/render/drawList.hpp"
#include "hosts/headless/headlessHost.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace tilepop {
namespace {

TEST(Emitter, ParticlesStayOnTheStageInTheGroupOrWithTheEmitter) {
    constexpr float groupMove = 100;
    constexpr float emitterMove = 30;
    // An absolute particle stays put, a relative one follows the group by 100, and with no setting
    // it follows both, by 130.
    const std::pair<std::optional<bool>, float> cases[] = {
        {true, 0}, {false, groupMove}, {std::nullopt, groupMove + emitterMove}};

    for (const auto& [absolute, expectedMove] : cases) {
        HeadlessHost host;
        Engine& engine = host.engine;
        auto& group = engine.stage.add<Group>();
        group.position({200, 200});
        auto& emitter = group.add<Emitter>(
            engine, ParticleParams{.values = {{"maxParticles", 1}, {"particleLifespan", 1}, {"startParticleSize", 20}},
                                   .textureFileName = "res/particles/star.png",
                                   .absolutePosition = absolute});
        emitter.x = 50;
        host.frames();
        const auto drawnAt = [&engine] {
            DrawList list;
            list.flatten(engine.stage, engine.screen);
            // With nothing drawn the result is not a number, which makes the comparison below fail
            // rather than pass by chance.
            return list.vertices().empty() ? NAN : list.vertices().front().position.x;
        };

        // No frame runs between the two measurements, so the particle's own motion cannot enter
        // the difference.
        const float before = drawnAt();
        group.x += groupMove;
        emitter.x += emitterMove;

        EXPECT_NEAR(drawnAt() - before, engine.screen.contentToPixels().xAxis.x * expectedMove, 0.01f);
    }
}

}  // namespace
}  // namespace tilepop
