/*
 * Feeds simulated touches, wheel turns and keys to a headless engine and records who hears them.
 * The first tests settle the order in which objects are offered a touch, and the later ones follow
 * scroll views and a text field through whole gestures. A last test checks how the screen fits the
 * content into windows of different shapes.
 */
#include "engine/display/image.hpp"
#include "engine/widgets/scrollView.hpp"
#include "engine/widgets/textField.hpp"
#include "hosts/headless/headlessHost.hpp"

#include <gmock/gmock.h>

namespace tilepop {
namespace {

using testing::ElementsAre;

struct InputTest : testing::Test {
    HeadlessHost host;
    Engine& engine = host.engine;
    std::vector<std::string> heard;

    // The picture is empty, so only the given size makes the square touchable: 50 units to each
    // side of its position.
    Image& square(Group& parent, Vec2 position) {
        auto& image = parent.add<Image>(Picture{}, Vec2{100, 100});
        image.position(position);
        return image;
    }

    void listen(Node& node, std::string name, bool takes = false) {
        node.onTouch = [this, name = std::move(name), takes](const TouchEvent&) {
            heard.push_back(name);
            return takes;
        };
    }

    ScrollView& list(std::function<void(const ScrollEvent&)> listener = {}) {
        auto& view =
            engine.stage.add<ScrollView>(engine, ScrollOptions{.size = {400, 400}, .listener = std::move(listener)});
        // The view covers 300 to 700 down the screen. With a content length of 2000 its position
        // can fall to 400 - 2000 = -1600.
        view.position({200, 500});
        view.scrollLength(2000);
        return view;
    }
};

TEST_F(InputTest, ATouchGoesFromTheTopDownAndBubblesUntilItIsTaken) {
    listen(square(engine.stage, {0, 0}), "never");
    listen(square(engine.stage, {0, 0}), "floor", true);
    Group& group = engine.stage.add();
    listen(group, "group");
    listen(square(group, {0, 0}), "lower");
    listen(square(group, {0, 0}), "upper");
    listen(square(group, {200, 0}), "beside");
    for (const bool hidden : {true, false}) {
        Image& unseen = square(group, {0, 0});
        unseen.visible = !hidden;
        unseen.alpha = hidden ? 1 : 0;
        listen(unseen, "unseen");
    }

    host.press({10, 10});

    // The group hears the touch once, after its topmost child, and not again after the lower one.
    // The floor takes it, so the square beneath stays silent.
    EXPECT_THAT(heard, ElementsAre("upper", "group", "lower", "floor"));
}

TEST_F(InputTest, AFocusedTouchFollowsItsObjectAndFallsOnNoOther) {
    listen(square(engine.stage, {300, 0}), "other");
    Image& button = square(engine.stage, {0, 0});
    listen(button, "button", true);
    host.press({0, 0});
    engine.input.focus(button, 0);

    host.move({300, 0});
    button.kill();
    host.release({300, 0});

    // The button hears the press and the move, although the latter is over the other square. The
    // release after its death goes to nobody.
    EXPECT_THAT(heard, ElementsAre("button", "button"));
}

TEST_F(InputTest, AGroupAnchoredByItsChildrenIsHitWhereItIsSeen) {
    Group& group = engine.stage.add();
    square(group, {1000, 1000});
    listen(square(group, {1100, 1000}), "right");
    group.anchorChildren = true;
    group.anchor = {0, 1};
    group.position({50, 400});
    group.scale(2);

    // The children span 200 by 100. Doubled and hung by the lower left corner at (50, 400), that
    // becomes 50 to 450 across and 200 to 400 down.
    EXPECT_EQ(group.contentBounds(), (Rect{50, 200, 450, 400}));
    host.press({440, 210});
    EXPECT_THAT(heard, ElementsAre("right"));
}

TEST_F(InputTest, AScrollViewGlidesOnAfterAFlingButNotAfterARest) {
    ScrollView& view = list();
    host.drag({200, 650}, {200, 450});
    const float atRelease = view.contentPosition();
    EXPECT_NEAR(atRelease, -200, 1);
    host.wait(5s);
    EXPECT_LT(view.contentPosition(), atRelease - 300);

    view.scrollTo(0);
    host.press({200, 650});
    host.move({200, 550});
    // Resting before the release uses up the speed of the drag, so the content must stay at -100.
    host.wait(300ms);
    host.release({200, 550});
    host.wait(1s);
    EXPECT_NEAR(view.contentPosition(), -100, 1);

    for (int notch = 0; notch < 3; ++notch) engine.input.wheel({200, 500}, -1);
    host.wait(1s);
    // One notch of the wheel moves the content by 130.
    EXPECT_NEAR(view.contentPosition(), -100 - 3 * 130, 1);

    engine.input.wheel({200, 500}, -100);
    host.wait(1s);
    EXPECT_EQ(view.contentPosition(), -1600);
}

TEST_F(InputTest, AScrollViewReportsAPullAndSpringsBackWhateverIsCancelled) {
    // Declared before the list is made, because the listener reads the position through it once
    // the drag begins.
    Handle<ScrollView> view;
    float pulled = 0;
    view = list([&](const ScrollEvent& event) {
        if (event.limitReached && event.direction == ScrollDirection::down) pulled = view->contentPosition();
    });

    host.drag({200, 320}, {200, 920});
    // The return to the edge must survive a cancelling of all tweens, or the list would hang where
    // it was pulled.
    engine.tweens.cancelAll();
    host.wait(500ms);

    EXPECT_GT(pulled, 250);
    EXPECT_EQ(view->contentPosition(), 0);
}

TEST_F(InputTest, AScrollViewClipsTouchesAndTakesOverThoseHandedToIt) {
    ScrollView& view = list();
    // At rest this square is at 300 + 600 = 900 on the screen, below the view's edge at 700.
    listen(square(view.content(), {200, 600}), "scrolled out");
    square(view.content(), {200, 300}).onTouch = [&](const TouchEvent& event) {
        if (event.phase == TouchPhase::moved) view.takeFocus(event);
        return true;
    };

    host.tap({200, 900});
    host.press({200, 600});
    host.move({200, 580});
    host.move({200, 100});

    EXPECT_TRUE(heard.empty());
    // Scrolling is counted from the handover at 580, not from the press at 600: 100 - 580 = -480.
    EXPECT_NEAR(view.contentPosition(), -480, 0.01);
}

TEST_F(InputTest, ATextFieldEditsWholeCharactersAndLeavesTheBackKeyAlone) {
    auto& field = engine.stage.add<TextField>(engine, TextFieldOptions{.size = {300, 50}});
    field.onSubmit = [&] { heard.emplace_back("submit"); };
    engine.events.listen<KeyEvent>(field, [&](const KeyEvent& event) {
        if (event.phase == KeyPhase::up) heard.emplace_back("key");
    });
    host.type("ignored");
    host.tap(field);

    host.type("ко\n€т\xff");
    // The line break is dropped on typing, while the broken byte counts as one character, which
    // the first backspace removes. Then left and backspace delete "€", home and erase delete "к",
    // and the "р" typed in front of "от" completes the word.
    for (const Key key : {Key::backspace, Key::left, Key::backspace, Key::home, Key::erase}) host.key(key);
    host.type("р");
    host.key(Key::enter);
    host.key(Key::back);

    EXPECT_EQ(field.text(), "рот");
    // One key release gets past the field, that of the back key; the editing keys and enter are
    // kept by it.
    EXPECT_THAT(heard, ElementsAre("submit", "key"));
    EXPECT_TRUE(host.system.textEntryOn);
    field.kill();
    host.frames();
    EXPECT_FALSE(host.system.textEntryOn);
}

TEST(ScreenTest, TheContentIsLetterboxedWithUsableMargins) {
    // The content is 750 by 1334. At 1080 by 2400 the scale is 1.44, so 1666.67 units are visible
    // in height and half the surplus is 166.33. The widest window would leave about 810 at each
    // side, but the usable margin stops at 137.
    const struct {
        Vec2 pixels;
        Vec2 origin;
        bool highResolution;
    } cases[] = {
        {{750, 1334}, {0, 0}, false},
        {{1080, 2400}, {0, -166.33}, false},
        {{1536, 2048}, {-125.25, 0}, true},
        {{1920, 1080}, {-137, 0}, false},
    };
    for (const auto& [pixels, origin, highResolution] : cases) {
        const Screen screen{{}, pixels};
        EXPECT_NEAR((screen.visible().corner() - origin).length(), 0, 0.01);
        EXPECT_EQ(screen.highResolution(), highResolution);
        EXPECT_NEAR((screen.pixelsToContent(screen.contentToPixels().apply(origin)) - origin).length(), 0, 0.01);
    }
}

}  // namespace
}  // namespace tilepop
