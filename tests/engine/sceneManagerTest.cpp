/*
 * Tests the order in which scenes are created, shown and hidden, with and without transitions.
 * Each Page writes its lifecycle calls to the fixture's log under its own name, so a test makes
 * requests, lets time pass and compares the log.
 */
#include "hosts/headless/headlessHost.hpp"

#include <gmock/gmock.h>

namespace tilepop {
namespace {

using testing::ElementsAre;

class Page final : public Scene {
public:
    Page(std::string name, std::vector<std::string>& log) : name_{std::move(name)}, log_{log} { note("create"); }

private:
    void willShow(const SceneParams& params) override { note("willShow " + std::to_string(params.as<int>())); }
    void didShow(const SceneParams& /*params*/) override { note("didShow"); }
    void willHide() override { note("willHide"); }
    void didHide() override { note("didHide"); }
    void note(const std::string& what) { log_.push_back(name_ + " " + what); }

    std::string name_;
    std::vector<std::string>& log_;
};

struct SceneManagerTest : testing::Test {
    // Declared before `host` so that it is destroyed after it, because the pages on the stage hold
    // a reference to it.
    std::vector<std::string> log;
    HeadlessHost host;
    SceneManager& scenes = host.engine.scenes;

    SceneManagerTest() {
        for (const char* name : {"a", "b", "card"}) {
            scenes.add(name, [this, name](Group& parent) -> Scene& { return parent.add<Page>(name, log); });
        }
        // Tests begin with "a" on screen and none of its own calls in the log.
        scenes.gotoScene("a");
        log.clear();
    }
};

TEST_F(SceneManagerTest, ARequestDuringATransitionWaitsItsTurn) {
    // Creates the scene without showing it, so the later `gotoScene` has no "create" of its own.
    scenes.load("b");
    scenes.gotoScene("b", {SceneEffect::slideLeft, 200ms, 1});
    host.wait(100ms);
    EXPECT_GT(scenes.current()->x, 0);

    // Cancelling all tweens must not strand the transition: the log below still ends with both
    // scenes fully shown in turn.
    host.engine.tweens.cancelAll();
    scenes.gotoScene("a", {SceneEffect::fade, 200ms, 2});
    host.wait(400ms);

    EXPECT_THAT(log, ElementsAre("b create", "a willHide", "b willShow 1", "a didHide", "b didShow", "b willHide",
                                 "b didHide", "a willShow 2", "a didShow"));
    EXPECT_EQ(scenes.current()->x, 0);
    EXPECT_EQ(scenes.current()->alpha, 1);
}

TEST_F(SceneManagerTest, GoingToTheCurrentSceneHidesItAndShowsItAgain) {
    scenes.gotoScene("a", {SceneEffect::crossFade, 400ms, 7});
    host.wait(400ms);

    EXPECT_THAT(log, ElementsAre("a willHide", "a didHide", "a willShow 7", "a didShow"));
    EXPECT_TRUE(scenes.current()->onScreen());
}

TEST_F(SceneManagerTest, AnOverlayIsMadeAnewEachTimeAndGoesWithTheScene) {
    scenes.showOverlay("card", {SceneEffect::fade, 200ms});
    scenes.hideOverlay({SceneEffect::fade, 200ms});
    scenes.showOverlay("card");
    // The three requests queue up. Two effects of 200 ms are over by 400 ms, and the last overlay
    // then appears without one.
    host.wait(500ms);
    EXPECT_EQ(std::count(log.begin(), log.end(), "card create"), 2);
    EXPECT_EQ(scenes.overlayName(), "card");

    // With no effect the change is complete when the call returns, so nothing has to be waited
    // for.
    scenes.gotoScene("b");
    EXPECT_EQ(std::count(log.begin(), log.end(), "card didHide"), 2);
    EXPECT_EQ(scenes.overlayName(), "");
}

}  // namespace
}  // namespace tilepop
