/*
 * Plays touches on the two button kinds, Button and VoButton, and on the scroll view that may hold
 * them. Callbacks write words into a string, so one comparison shows which ran and in what order.
 * Touches go to fixed points on the stage, and simulated waits step over the lock that follows a
 * press. Looks are checked through scale, alpha and the visible picture.
 */
#include "core/buttonui.hpp"
#include "engine/widgets/scrollView.hpp"
#include "toolkitFixture.hpp"
#include "utils/upgrade.hpp"

namespace tilepop {
namespace {

constexpr Vec2 middle{300, 300};

struct Buttons : testing::Test, Toolkit {
    std::string calls;

    Button& button(Group& parent) {
        const auto note = [this](const char* word) { return [this, word](Button&) { calls += word; }; };
        return ui.createButton(parent, {.image_default = "res/0.png",
                                        .x = middle.x,
                                        .y = middle.y,
                                        .over_scale = {0.9, 0.9},
                                        .onpressed = note("down "),
                                        .onpress = note("press "),
                                        .onended = note("end "),
                                        .onreleased = note("up ")});
    }

    // Its size is twice middle and it is centred there, so it covers the stage from 0 to 600 both
    // ways. The long scroll length leaves room for the drags.
    ScrollView& scrollView() {
        auto& view = stage.add<ScrollView>(engine, ScrollOptions{.size = middle * 2});
        view.position(middle);
        view.scrollLength(3000);
        return view;
    }
};

TEST_F(Buttons, ATapTogglesAndLocksForAThirdOfASecond) {
    const Button& target = button(stage);
    tap(middle);
    EXPECT_EQ(calls, "down press end up ");
    EXPECT_TRUE(target.checked());

    // Clearing timed work must neither lift the lock early nor leave it on for good: the tap at
    // 290 ms is ignored, the one at 340 ms counts.
    cleanTimed(engine);
    wait(290ms);
    tap(middle);
    EXPECT_TRUE(target.checked());
    wait(50ms);
    tap(middle);
    EXPECT_FALSE(target.checked());
}

TEST_F(Buttons, ThePressedLookFollowsTheFinger) {
    const Button& target = button(stage);
    press(middle);
    EXPECT_TRUE(target.images.over.visible);
    move(middle + Vec2{200, 0});
    EXPECT_FALSE(target.images.over.visible);
    EXPECT_EQ(target.xScale, 1);
    release(middle + Vec2{200, 0});
    // Letting go outside the button gives up without press or end.
    EXPECT_EQ(calls, "down up ");
}

TEST_F(Buttons, ADisabledOneSwallowsTouchesAndIsNotLeftLocked) {
    button(stage);
    // It lies exactly over the first button and shares its log, so a touch that fell through would
    // add words.
    Button& above = button(stage);
    press(middle);
    above.enabled(false);
    // The button was disabled in mid-touch, so this ends with up but no press. The lock must not
    // outlast the wait either, or the tap after enabling would fail.
    release(middle);
    wait(400ms);
    tap(middle);
    EXPECT_EQ(calls, "down up ");

    above.enabled(true);
    tap(middle);
    EXPECT_TRUE(above.checked());
}

TEST_F(Buttons, AScrollViewTakesOverBeyondTenUnits) {
    ScrollView& view = scrollView();
    button(view.content());
    press(middle);
    move(middle + Vec2{10, -10});
    EXPECT_EQ(calls, "down ");
    // Ten units on either axis still belong to the button; the eleventh hands the touch to the
    // scroll view. The button then gets up without press.
    move(middle + Vec2{0, -11});
    move(middle + Vec2{0, -40});
    EXPECT_LT(view.contentPosition(), -20);
    release(middle + Vec2{0, -40});
    EXPECT_EQ(calls, "down up ");
}

TEST_F(Buttons, AScrollViewSixAncestorsUpIsNotFound) {
    // Four nested groups and the content lie between button and view, so the view is the sixth
    // ancestor. It is not found, and a drag of 30 units still ends as a press.
    button(scrollView().content().add().add().add().add());
    drag(middle, middle + Vec2{0, -30});
    EXPECT_EQ(calls, "down press end up ");
}

TEST_F(Buttons, OneMayRemoveItself) {
    const Handle target = button(stage);
    target->onpress = [](Button& self) { self.kill(); };
    tap(middle);
    // The wait outlasts the lock, so whatever the tap left to run later meets a button that is
    // already gone.
    wait(500ms);
    EXPECT_FALSE(target);
}

TEST_F(Buttons, EverySkinHasItsPicturesAndKeepsItsCaptionOnThePlate) {
    using Builder = Button& (*)(Ui&, Group&, const SkinnedButtonOptions&);
    const std::pair<Builder, Vec2> kinds[] = {{createOButton, {216, 106}}, {createAButton, {165, 80}},
                                              {createTButton, {145, 70}},  {createPButton, {220, 108}},
                                              {createHButton, {310, 150}}, {createTopButton, {302, 90}}};
    for (const auto& [create, leastSize] : kinds) {
        for (const char* type : {"", "g", "y", "r", "b"}) {
            const Button& made =
                create(ui, stage, {.text = "A caption that is far too long for it", .type = type, .width = 100});
            // The requested width of 100 is below every least width, so the plate keeps its
            // minimum. A caption sticking out would enlarge the bounds.
            EXPECT_EQ(made.contentBounds().size(), leastSize);
        }
    }
    EXPECT_THAT(engine.diagnostics.missing(), testing::IsEmpty());
}

TEST_F(Buttons, AVoButtonIsPressedUnlessTheFingerLeavesOrScrolls) {
    int presses = 0;
    const auto create = [&](Group& parent) -> VoButton& {
        VoButton& made =
            vo.fxbutton(parent, {.pos = middle}, {.press = [&](VoButton& self) { ++presses, self.disable(); }});
        // The rectangle gives the button its area, 50 units to each side: a finger 30 away is
        // still inside, one 200 away is not.
        vo.rect(made, {.size = Vec2{100, 100}});
        return made;
    };
    VoButton& free = create(stage);
    drag(middle, middle + Vec2{200, 0});
    EXPECT_EQ(presses, 0);
    drag(middle, middle + Vec2{30, 0});
    // The drag just before has pressed the button, whose handler disabled it, so this tap adds
    // nothing.
    tap(middle);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(free.alpha, 0.5f);

    const VoButton& scrolled = create(scrollView().content());
    press(middle);
    move(middle + Vec2{0, -9});
    EXPECT_EQ(scrolled.state(), VoButton::State::selected);
    // At nine units the button was still selected; at ten the scroll view takes the touch and the
    // release presses nothing.
    move(middle + Vec2{0, -10});
    release(middle + Vec2{0, -10});
    EXPECT_EQ(presses, 1);
}

TEST_F(Buttons, AVoButtonsHandlersAreGivenTheTouchAndAnswer) {
    std::string log;
    const auto note = [&log](const char* word, bool answer = false) {
        return [&log, word, answer](VoButton&, const TouchEvent* touch) {
            // The plus marks calls that came with a touch; creation and calls from code pass none.
            log += std::string{word} + (touch ? "+ " : " ");
            return answer;
        };
    };
    VoButton& made = vo.button(stage, {.pos = middle},
                               {.press = note("press"),
                                .enable = note("enable", true),
                                .disable = note("disable"),
                                .select = note("select"),
                                .move = note("move", true)});
    vo.rect(made, {.size = Vec2{100, 100}});
    // Reading and emptying the log in one step leaves each check just the calls made since the
    // last.
    EXPECT_EQ(std::exchange(log, ""), "enable ");
    tap(middle);
    EXPECT_EQ(std::exchange(log, ""), "select+ press+ enable+ ");
    press(middle);
    move(middle + Vec2{200, 0});
    release(middle + Vec2{200, 0});
    // The move handler answers true, and the press comes although the finger was lifted far
    // outside the rectangle.
    EXPECT_EQ(std::exchange(log, ""), "select+ move+ press+ enable+ ");

    using State = VoButton::State;
    using Event = VoButton::Event;
    // The rows run in order on the same button, so each depends on the state left before it. set
    // runs a handler only when the state changes and returns its answer, or false otherwise. fire
    // runs the handler even in the same state, and without a handler returns false.
    const struct {
        std::function<bool()> act;
        bool answer;
        const char* log;
    } cases[] = {
        {[&] { return made.set(State::disabled); }, false, "disable "},
        {[&] { return made.set(State::disabled); }, false, ""},
        {[&] { return made.set(State::enabled); }, true, "enable "},
        {[&] { return made.set(State::enabled); }, false, ""},
        {[&] { return made.fire(Event::enabled); }, true, "enable "},
        {[&] { return made.fire(Event::pressed); }, false, "press "},
        {[&] { return made.fire(Event::moved); }, true, "move "},
        {[&] { return vo.button(stage, {}).fire(Event::pressed); }, false, ""},
    };
    for (const auto& [act, answer, expected] : cases) {
        EXPECT_EQ(act(), answer) << expected;
        EXPECT_EQ(std::exchange(log, ""), expected);
    }
}

TEST_F(Buttons, AnFxbuttonsLooksTakeThePlaceOfTheHandlersForThem) {
    std::string log;
    const auto note = [&log](const char* word) { return [&log, word](VoButton&) { log += word; }; };
    VoButton& made = vo.fxbutton(
        stage, {.pos = middle, .enabled = false},
        {.press = note("press "), .enable = note("enable "), .disable = note("disable "), .select = note("select ")});
    vo.rect(made, {.size = Vec2{100, 100}});
    EXPECT_EQ(made.alpha, 0.5f);
    made.enable();
    EXPECT_EQ(made.alpha, 1);
    press(middle);
    EXPECT_EQ(made.xScale, 0.99f);
    release(middle);
    EXPECT_EQ(made.xScale, 1);
    // The built-in looks replace the enable, disable and select handlers passed in, so press alone
    // is heard.
    EXPECT_EQ(log, "press ");
}

}  // namespace
}  // namespace tilepop
