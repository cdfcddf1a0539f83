/*
 * Checks the building blocks of the team pages (time spans, text input, emblem) on a live game,
 * and the order in which stacked windows take the back key. The widgets are put straight into the
 * top bar's group, so no team page has to be opened.
 */
#include "core/windows/challengeWnd.hpp"
#include "menuVisitor.hpp"
#include "scenes/team/base.hpp"
#include "umbo/utf8.hpp"

namespace tilepop {
namespace {

TEST(PageKit, WritesASpanInAtLeastSoManyFields) {
    // The second number is a minimum: 3725 seconds need three fields though two are asked for, and
    // 5 seconds are padded to three. Hours do not wrap at a day, and a negative span reads as
    // zero.
    const std::tuple<EpochSeconds, int, const char*> spans[] = {
        {65, 2, "01:05"}, {3725, 2, "01:02:05"},     {5, 3, "00:00:05"}, {5, 1, "05"}, {3600, 1, "01:00:00"},
        {0, 0, ""},       {360'000, 2, "100:00:00"}, {-4, 2, "00:00"}};
    for (const auto& [seconds, parts, text] : spans) EXPECT_EQ(VTeam::dt2string(seconds, parts), text);
}

TEST(PageKit, AnInputCountsItsMinimumInBytesAndCutsByCharacters) {
    MenuVisitor player{{.game = {.platform = DeviceKind::android}}};
    TextInput& input =
        VTeam{player.shell}.input(player.shell.topUI, {.pos = {375, 600}, .min = 3, .max = 12, .width = 200});
    input.activate();
    EXPECT_EQ(player.system.systemBars(), SystemBars::normal);
    // One "ж" is two bytes in UTF-8, below the minimum of 3; two make four bytes and pass.
    player.type("ж");
    EXPECT_EQ(input.value(), std::nullopt);
    player.type("ж");
    EXPECT_EQ(input.value(), "жж");

    // Seventeen characters have been typed by now. The value is cut to 12 of them, and the shown
    // text is shortened further to fit the width.
    player.type("жжжжжжжжжжжжжжж");
    input.cancel();
    EXPECT_EQ(player.system.systemBars(), SystemBars::immersiveSticky);
    EXPECT_EQ(umbo::utf8::length(input.value().value()), 12);
    const std::string shown = player.texts().back();
    EXPECT_TRUE(shown.starts_with("жж") && shown.ends_with("ж..")) << shown;
}

TEST(PageKit, AnEmblemShowsOnlyPicturesOfTheAtlas) {
    MenuVisitor player;
    Emblem& emblem = VTeam{player.shell}.icon(player.shell.topUI, "flag-DE", {375, 600});
    EXPECT_TRUE(player.sees("team/flag-DE.png"));
    for (const char* picture : {"pic-21", "", "../load"}) {
        emblem.setImage(picture);
        EXPECT_EQ(static_cast<Group*>(emblem.find("i"))->numChildren(), 0) << picture;
    }
}

TEST(FullScreenWindows, TheBackKeyClosesTheLastAndPassesOneThatDoesNotHoldIt) {
    MenuVisitor player;
    Group& bars = player.shell.topUI.group;
    const Handle first{bars.add<ChallengeWnd>(player.shell, ChallengeWndOptions{})};
    const Handle second{bars.add<SimpleWnd>(player.shell, SimpleWndOptions{})};
    const Handle third{bars.add<SimpleWnd>(player.shell, SimpleWndOptions{.backkey = false})};
    // The third window is on top but does not hold the key, so the second one closes. A handle
    // turns false once its window is gone.
    player.key(Key::back);
    EXPECT_TRUE(first && !second && third);

    third->close();
    player.choose("menu.close");
    EXPECT_FALSE(first);
}

}  // namespace
}  // namespace tilepop
