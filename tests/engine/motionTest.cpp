/*
 * Tests what changes with time: easing curves, timers, tweens and particles. The host advances in
 * frames of a sixtieth of a second, so the expected values follow from how many frames have
 * passed. Most of the tests move the fixture's one image, which starts at 10 by 10.
 */
#include "engine/display/image.hpp"
#include "engine/particles/emitter.hpp"
#include "hosts/headless/headlessHost.hpp"

#include <gmock/gmock.h>

namespace tilepop {
namespace {

using testing::ElementsAre;

struct MotionTest : testing::Test {
    HeadlessHost host;
    Engine& engine = host.engine;
    Image& node = engine.stage.add<Image>(Picture{}, Vec2{10, 10});
};

TEST(EasingTest, NamedCurvesPassThroughTheirKnownPoints) {
    // For example, inOutQuad at 0.75 is 1 - 2 * 0.25 * 0.25 = 0.875. Shares above 1 belong to the
    // curves that overshoot before they settle.
    const struct {
        const char* name;
        float time;
        float share;
    } cases[] = {
        {"linear", 0.3f, 0.3f},       {"inQuad", 0.5f, 0.25f},        {"outQuad", 0.5f, 0.75f},
        {"inOutQuad", 0.75f, 0.875f}, {"outCubic", 0.5f, 0.875f},     {"inQuart", 0.5f, 0.0625f},
        {"outSine", 0.5f, 0.7071f},   {"inExpo", 0.5f, 0.03125f},     {"outBack", 0.5f, 1.0877f},
        {"outBounce", 0.5f, 0.7656f}, {"outElastic", 0.15f, 1.3536f},
    };
    for (const auto& [name, time, share] : cases) EXPECT_NEAR(ease(*Easing::named(name), time), share, 1e-3) << name;
    EXPECT_FALSE(Easing::named("sideways"));
}

TEST_F(MotionTest, TimersFireInOrderAndNeverInTheFrameThatSetThem) {
    std::vector<int> fired;
    engine.timers.delay(100ms, node, [&] {
        fired.push_back(2);
        // Already due when it is set, yet it must wait for the next frame; otherwise a timer that
        // renews itself with no delay could hold up a frame for good.
        engine.timers.delay(0ms, node, [&] { fired.push_back(4); });
    });
    engine.timers.delay(100ms, node, [&] { fired.push_back(3); });
    engine.timers.delay(90ms, node, [&] { fired.push_back(1); });
    engine.timers.cancel(engine.timers.delay(95ms, node, [&] { fired.push_back(0); }));

    // Five frames are about 83 ms, the sixth reaches 100 ms. All three timers then fire in one
    // frame, by due time first and then in the order they were set.
    host.frames(5);
    EXPECT_TRUE(fired.empty());
    host.frames(1);
    EXPECT_THAT(fired, ElementsAre(1, 2, 3));
    host.frames(1);
    EXPECT_THAT(fired, ElementsAre(1, 2, 3, 4));
}

TEST_F(MotionTest, ADelayedTweenStartsFromWhereTheObjectIsByThen) {
    // The offset is added to x when the delay ends, not now: from 20 to 120, so 70 at the halfway
    // point.
    engine.tweens.by(node, {.x = 100}, {.time = 200ms, .delay = 100ms});
    // The starting values apply at once, in spite of the delay. Scale then runs from 3 back to 1
    // and width from 50 to 10, which gives 2 and 30 halfway.
    engine.tweens.from(node, {.scale = 3, .width = 50}, {.time = 200ms, .delay = 100ms});
    EXPECT_EQ(node.yScale, 3);
    node.x = 20;

    host.wait(200ms);
    EXPECT_NEAR(node.x, 70, 0.01);
    EXPECT_NEAR(node.xScale, 2, 0.01);
    EXPECT_NEAR(node.width(), 30, 0.01);

    host.wait(100ms);
    EXPECT_EQ(node.x, 120);
    EXPECT_EQ(node.yScale, 1);
}

TEST_F(MotionTest, ATweenEndsWhereItsCurveDoesOrWhereItIsCancelled) {
    // The curve ends at -2, so y rests at -200 and is not pulled to the target of 100.
    engine.tweens.to(node, {.y = 100}, {.time = 100ms, .easing = [](float t) { return -2 * t; }});
    engine.tweens.to(node, {.x = 100}, {.time = 200ms, .tag = "slide"});
    host.wait(100ms);
    engine.tweens.cancelTag("slide");
    host.wait(200ms);

    EXPECT_EQ(node.y, -200);
    EXPECT_NEAR(node.x, 50, 0.01);
}

TEST_F(MotionTest, ABurstEmitsAllItsParticlesAndAnEndlessEffectKeepsItsNumber) {
    ParticleParams params{{{"maxParticles", 20}, {"duration", 0.05f}, {"particleLifespan", 0.5f}}, "res/0.png"};
    const auto& burst = engine.stage.add<Emitter>(engine, params);
    // The first emitter is unaffected by this change, as its count still falls to 0 below.
    params.values["duration"] = -1;
    auto& endless = engine.stage.add<Emitter>(engine, params);

    host.wait(100ms);
    EXPECT_EQ(burst.particleCount(), 20);
    host.wait(2s);
    EXPECT_EQ(burst.particleCount(), 0);
    EXPECT_NEAR(endless.particleCount(), 20, 2);

    endless.stop();
    host.wait(600ms);
    EXPECT_EQ(endless.particleCount(), 0);
}

}  // namespace
}  // namespace tilepop
