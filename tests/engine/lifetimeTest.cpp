/*
 * Exercises what becomes of pending callbacks when their owner is removed, reset or cancelled,
 * also while a callback is running. The tests start work through timers, tweens, events, touches
 * or HTTP, take the owner away, and let the headless host run on. Callbacks append a word to the
 * shared `calls`, so one comparison at the end shows which of them ran and in what order.
 */
#include "engine/display/rectangle.hpp"
#include "hosts/headless/headlessHost.hpp"

#include <gmock/gmock.h>

namespace tilepop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct LifetimeTest : testing::Test {
    HeadlessHost host;
    Engine& engine = host.engine;
    std::vector<std::string> calls;

    // The returned callback owns its text but points at the fixture. Calling `note` alone records
    // nothing, hence the `note(...)()` inside the lambdas.
    Callback note(std::string what) {
        return [this, what = std::move(what)] { calls.push_back(what); };
    }
};

TEST_F(LifetimeTest, AButtonMayCloseItsOwnWindow) {
    Group& window = engine.stage.add();
    auto& button = window.add<Rectangle>(Vec2{100, 100});
    const Handle<Rectangle> handle = button;
    // A 64-character label is too long for the usual in-place string storage, so reading it after
    // the kill shows that the running closure still owns its captures.
    button.onTouch = [&, label = std::string(64, 'x')](const TouchEvent&) {
        EXPECT_TRUE(window.kill());
        EXPECT_FALSE(window.kill());
        EXPECT_TRUE(button.killed());
        calls.push_back(label.substr(0, 1));
        return false;
    };
    window.onTouch = [&](const TouchEvent&) { return note("window")(), true; };

    host.tap(button);

    EXPECT_THAT(calls, ElementsAre("x"));
    EXPECT_FALSE(handle);
}

TEST_F(LifetimeTest, WorkGoesWithItsOwner) {
    Group& page = engine.stage.add();
    Group& child = page.add();
    engine.timers.delay(50ms, child, note("timer"));
    engine.tweens.to(child, {.x = 1}, {.time = 50ms, .onComplete = note("tween"), .onCancel = note("cancel")});
    engine.events.listen<FrameEvent>(child, [&](const FrameEvent&) { note("frame")(); });
    engine.http.send({.url = "http://localhost/"}, child, [&](const HttpResponse&) { note("reply")(); });

    page.kill();
    // Adding to a killed group still yields a usable reference, but work owned by the new child is
    // dropped as well.
    engine.timers.delay(10ms, page.add(), note("child of a removed group"));
    host.wait(100ms);

    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(engine.timers.count() + engine.tweens.count() + engine.events.listenerCount(), 0);
}

TEST_F(LifetimeTest, ATweenWithAnotherOwnerOutlivesItsObject) {
    Scope board;
    Group& piece = engine.stage.add();
    engine.tweens.to(piece, {.x = 1}, {.time = 100ms, .owner = &board, .onComplete = note("landed")});
    engine.tweens.to(piece, {.y = 1}, {.time = 300ms, .owner = &board, .onComplete = note("too late")});
    host.frames(2);

    piece.kill();
    host.wait(100ms);
    // The reset comes after about 133 ms, past the end of the 100 ms tween and before that of the
    // 300 ms one.
    board.reset();
    host.wait(300ms);

    EXPECT_THAT(calls, ElementsAre("landed"));
}

TEST_F(LifetimeTest, ATweenMayCancelEverythingFromInside) {
    Group& node = engine.stage.add();
    engine.tweens.to(node, {.x = 1}, {.time = 50ms, .onComplete = [&] {
                                          engine.tweens.cancelAll();
                                          engine.timers.cancelAll();
                                          // These tweens are made after `cancelAll`, so they
                                          // survive it and bring alpha to 0. A hundred of them
                                          // would expose an update loop that keeps references into
                                          // its list across a callback.
                                          for (int i = 0; i < 100; ++i) engine.tweens.to(node, {.alpha = 0});
                                      }});
    engine.tweens.to(node, {.y = 1}, {.time = 50ms, .onComplete = note("done"), .onCancel = note("cancelled")});
    engine.tweens.to(node, {.rotation = 1}, {.time = 80ms, .isProtected = true, .onComplete = note("protected tween")});
    engine.timers.delay(100ms, node, note("timer"));
    engine.timers.delayProtected(100ms, node, note("protected timer"));

    host.wait(1s);

    EXPECT_THAT(calls, ElementsAre("cancelled", "protected tween", "protected timer"));
    EXPECT_EQ(node.alpha, 0);
}

TEST_F(LifetimeTest, ListenersMayComeAndGoWhileTheirEventIsSent) {
    struct Ping {};
    Scope first;
    Scope second;
    engine.events.listen<Ping>(first, [&](const Ping&) {
        first.reset();
        second.reset();
        // The new listener hears nothing of the Ping now being sent, only the next one, although
        // its scope was reset a moment before.
        engine.events.listen<Ping>(second, [&](const Ping&) { note("added")(); });
        note("first")();
    });
    engine.events.listen<Ping>(second, [&](const Ping&) { note("removed")(); });

    engine.events.send(Ping{});
    engine.events.send(Ping{});

    EXPECT_THAT(calls, ElementsAre("first", "added"));
}

}  // namespace
}  // namespace tilepop
