/*
 * Tests how animations on numbered tracks play, queue, mix and report. Time moves only through
 * `update`, which fires the hooks; `apply` then writes the result into the skeleton. Hooks and
 * problems all go into one log, and the x of the root bone tells which animation is in force, so a
 * test checks either the order of reports or a position.
 */
#include "engine/skeleton/animationState.hpp"

#include "sampleSkeleton.hpp"

#include <gmock/gmock.h>

namespace tilepop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnimationStateTest : public testing::Test {
protected:
    AnimationStateTest() {
        state->onStart = record("start");
        state->onInterrupt = record("interrupt");
        state->onEnd = record("end");
        state->onComplete = record("complete");
        state->onDispose = record("dispose");
        state->onEvent = [this](const TrackEntry&, const std::string& event) { log.push_back(event); };
        state->onProblem = [this](const std::string& message) { log.push_back(message); };
    }

    AnimationState::Hook record(std::string what) {
        return [this, what = std::move(what)](const TrackEntry& entry) { log.push_back(what + ' ' + entry.animation); };
    }

    // Clears the log first, so what earlier calls such as `setAnimation` reported is not part of
    // the answer.
    std::vector<std::string> heardIn(Seconds step) {
        log.clear();
        state->update(step);
        return log;
    }

    float xAfter(Seconds step) {
        state->update(step);
        state->apply(skeleton);
        skeleton.updateWorldTransform();
        return skeleton.findBone("root")->world.origin.x;
    }

    // The x values lie far apart so that a mixture can be recognised: "walk" runs from 0 to 100 in
    // one second, "far" stays at 1000 and "back" at -500. "fade" touches only the alpha of the
    // arm.
    std::shared_ptr<const SkeletonData> data = sampleSkeleton(R"({"slots": ["arm"], "animations": {
        "walk": {"root.move": [[0, 0, 0], [1, 100, 0, "linear"]], "events": [[0, "lift"], [0.5, "step"]]},
        "far": {"duration": 2, "root.move": [[0, 1000, 0]]},
        "back": {"duration": 2, "root.move": [[0, -500, 0]]},
        "fade": {"arm.alpha": [[0, 1], [1, 0.5]]}}})");
    Skeleton skeleton{data};
    std::unique_ptr<AnimationState> state = std::make_unique<AnimationState>(data);
    std::vector<std::string> log;
};

TEST_F(AnimationStateTest, ALoopReportsEveryRoundAndYieldsToTheQueueAtItsEnd) {
    state->setAnimation(0, "walk", true);
    EXPECT_THAT(heardIn(0.25s), ElementsAre("lift"));
    // One step from 0.25 s to 2.25 s crosses two round ends, and the events of every round are
    // still reported in order. A quarter into the third round, x is 25.
    EXPECT_THAT(heardIn(2s), ElementsAre("step", "complete walk", "lift", "step", "complete walk", "lift"));
    EXPECT_FLOAT_EQ(xAfter(0s), 25);

    state->addAnimation(0, "far", false);
    EXPECT_THAT(heardIn(0.5s), ElementsAre("step"));
    // The loop ends its round at 3 s and gives way there, so no fourth "lift" is heard.
    EXPECT_THAT(heardIn(0.5s), ElementsAre("complete walk", "interrupt walk", "start far", "end walk", "dispose walk"));
}

TEST_F(AnimationStateTest, AQueueKeepsItsTimeAcrossALongStepAndTheLastFrameHolds) {
    state->setAnimation(0, "far", false);
    // The extra 0.5 s counts from the end of "far", which holds its last frame at 1000 meanwhile.
    // "back" thus runs from 2.5 s to 4.5 s, and at 4.75 s "walk" is 0.25 s in, at 25, although one
    // step jumped over all of "back".
    state->addAnimation(0, "back", false, 0.5s);
    state->addAnimation(0, "walk", false);
    EXPECT_FLOAT_EQ(xAfter(2.25s), 1000);
    EXPECT_FLOAT_EQ(xAfter(2.5s), 25);
    EXPECT_THAT(heardIn(5s), ElementsAre("step", "complete walk"));
    EXPECT_THAT(heardIn(5s), IsEmpty());
    EXPECT_FLOAT_EQ(xAfter(0s), 100);

    // The track has long finished, so the addition starts at once: 0.5 s later x is 50.
    state->addAnimation(0, "walk", false);
    EXPECT_FLOAT_EQ(xAfter(0.5s), 50);
}

TEST_F(AnimationStateTest, AHigherTrackReplacesOnlyWhatItKeysUntilItIsCleared) {
    state->setAnimation(2, "fade", false);
    state->setAnimation(1, "far", true);
    state->addAnimation(1, "back", true);
    state->setAnimation(0, "walk", false);
    EXPECT_FLOAT_EQ(xAfter(1s), 1000);
    EXPECT_FLOAT_EQ(skeleton.quads()[0].color.a, 0.5f);

    log.clear();
    state->clearTrack(1);
    // "back" was still waiting and never started, so it is disposed of without an "end".
    EXPECT_THAT(log, ElementsAre("end far", "dispose far", "dispose back"));
    EXPECT_FLOAT_EQ(xAfter(5s), 100);

    state->clearTracks();
    EXPECT_FLOAT_EQ(xAfter(0s), 0);
    EXPECT_EQ(state->current(0), nullptr);
}

TEST_F(AnimationStateTest, FadesWithoutAJumpEvenWhenAFadeIsInterrupted) {
    state->defaultMix = 0.5s;
    state->setMix("far", "back", 1s);
    state->setAnimation(0, "far", true);
    state->setAnimation(0, "back", true);
    // Half of the one-second mix set for this pair: (1000 - 500) / 2 = 250.
    EXPECT_FLOAT_EQ(xAfter(0.5s), 250);

    state->setAnimation(0, "fade", false);  // Keys no movement, so the bone drifts home.
    EXPECT_FLOAT_EQ(xAfter(0s), 250);
    // The older mix runs on beneath the new one. At 0.75 it gives 1000 * 0.25 - 500 * 0.75 = -125,
    // and the default mix of 0.5 s is half done, which halves that.
    EXPECT_FLOAT_EQ(xAfter(0.25s), -62.5f);
    EXPECT_THAT(heardIn(0.25s), ElementsAre("end far", "dispose far", "end back", "dispose back"));
    EXPECT_FLOAT_EQ(xAfter(0s), 0);
}

TEST_F(AnimationStateTest, AnUnknownAnimationIsReportedAndCompletesOnceAtTheNextUpdate) {
    state->setAnimation(0, "dance", true);
    EXPECT_THAT(log, ElementsAre(R"(the skeleton has no animation "dance")", "start dance"));
    EXPECT_THAT(heardIn(16ms), ElementsAre("complete dance"));
    EXPECT_THAT(heardIn(16ms), IsEmpty());
}

TEST_F(AnimationStateTest, AHookMayReplaceItselfAndChangeTheTracks) {
    state->setAnimation(0, "fade", false);
    // Clearing `onComplete` happens while its own closure runs, and the long text must outlive
    // that. The reports its changes cause are held back until it returns, so the farewell comes
    // first.
    state->onComplete = [this, farewell = std::string(40, '!')](const TrackEntry&) {
        state->onComplete = nullptr;
        state->clearTracks();
        state->setAnimation(3, "far", true);
        log.push_back(farewell);
    };
    EXPECT_THAT(heardIn(1s), ElementsAre(std::string(40, '!'), "end fade", "dispose fade", "start far"));
    EXPECT_THAT(heardIn(9s), IsEmpty());
}

TEST_F(AnimationStateTest, AHookMayDestroyTheState) {
    state->setAnimation(0, "fade", false);
    state->addAnimation(0, "far", true);
    // The update in progress must not touch the state again after this. "far" never starts, and
    // the destruction itself reports nothing.
    state->onComplete = [this](const TrackEntry&) { state.reset(); };
    EXPECT_THAT(heardIn(9s), IsEmpty());
    EXPECT_EQ(state, nullptr);
}

}  // namespace
}  // namespace tilepop
