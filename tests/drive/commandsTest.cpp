/*
 * Sends text commands to a running game and checks the JSON answers and their effect on the stage,
 * the clock and the touch listeners. The fixture owns a whole game and adds its own group to the
 * stage, into which the tests put texts and pictures.
 */
#include "drive/commands.hpp"

#include "drive/game.hpp"
#include "engine/display/container.hpp"
#include "engine/display/image.hpp"
#include "engine/json.hpp"
#include "engine/text/text.hpp"

#include <gtest/gtest.h>

namespace tilepop::drive {
namespace {

class Commands : public testing::Test {
protected:
    // Taking the value without a check makes an answer that is not valid JSON fail the test at
    // once.
    JsonDocument ask(std::string_view line) { return JsonDocument::parse(runCommand(game, line)).value(); }
    bool done(std::string_view line) { return ask(line)["ok"].flag().value(); }

    Text& write(Group& parent, std::string words, Vec2 position) {
        auto& text = parent.add<Text>(game.engine.fonts.get(""), std::move(words), TextStyle{});
        text.position(position);
        return text;
    }

    Game game;
    Group& top = game.engine.stage.add();
};

TEST_F(Commands, ScreenListsWhatCanBeSeenOnce) {
    write(top, "probe", {102, 103});
    write(top, "probe", {100, 100});
    write(top, "probe", {100, 200}).alpha = 0;
    write(top, "probe", {100, -500});
    auto& window = top.add<Container>(Vec2{100, 100});
    window.position({300, 300});
    write(window, "probe", {0, 200});
    // Of the six texts two are reported. The first two lie almost on one another and count as one,
    // at the upper text's 100. The next is transparent and the one after it off the screen. The
    // window spans 250 to 350, so its text at 300 + 200 is clipped away and the one at 300 + 20 is
    // listed as 320.
    write(window, "probe", {0, 20});

    std::vector<int> rows;
    const JsonDocument answer = ask("screen");
    for (const JsonView text : answer["texts"].items()) {
        if (text["text"].text() == "probe") rows.push_back(*text["y"].integer());
    }
    EXPECT_EQ(rows, (std::vector{100, 320}));
}

TEST_F(Commands, ClickTapsTheTopmostMatch) {
    std::string pressed;
    const auto listen = [&](Node& node, char mark) {
        node.onTouch = [&pressed, mark](const TouchEvent& event) {
            if (event.phase == TouchPhase::began) pressed += mark;
            return true;
        };
    };
    listen(write(top, "two words", {100, 100}), 'a');
    listen(write(top, "two words", {100, 200}), 'b');
    listen(top.add<Image>(game.engine.pictures.load("res/nil.png"), Vec2{50, 50}), 'c');

    EXPECT_TRUE(done("click two words"));
    // Anything the game has put on the stage since the fixture was built would lie above this
    // group and could take the tap.
    top.toFront();
    EXPECT_TRUE(done("click /nil.png"));
    // Part of a text is no match, although "/nil.png" is enough to find "res/nil.png".
    EXPECT_FALSE(done("click words"));
    EXPECT_EQ(pressed, "bc");
}

TEST_F(Commands, TimeMovesOnlyWhenTold) {
    const EpochSeconds start = game.clock.now();
    EXPECT_TRUE(done("wait 1000"));
    // Moves the date without the elapsed time, which is why the sums below are 1 second and 3601;
    // the trailing carriage return must be tolerated.
    EXPECT_TRUE(done("clock 3600\r"));
    EXPECT_EQ(game.clock.elapsed(), 1s);
    EXPECT_EQ(game.clock.now(), start + 3601);
}

TEST_F(Commands, BadLinesAreAnsweredAndAnExitIsReported) {
    // The key line is not valid UTF-8, yet its answer must still parse as JSON.
    for (const char* line : {"", "dance", "wait", "wait -1", "wait nan", "tap 1", "key \xff", "shot /nowhere/a.png"}) {
        const JsonDocument answer = ask(line);
        EXPECT_EQ(answer["ok"].flag(), false) << line;
        EXPECT_TRUE(answer["error"].text()) << line;
        EXPECT_FALSE(answer["exited"].exists());
    }
    game.system.requestExit();
    EXPECT_EQ(ask("wait 1")["exited"].flag(), true);
}

}  // namespace
}  // namespace tilepop::drive
