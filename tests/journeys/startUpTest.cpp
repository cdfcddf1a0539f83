/*
 * Follows the game from its first frame to suspend, resume and exit: splash, terms, documents sent
 * by the server, the back key and the alerts that can end the game. Time moves through explicit
 * waits, so checks on either side of one pin down when something happens. A restart is a new game
 * built on the files of the earlier one. Server documents arrive as the reply to "configs", which
 * is set before the sync that fetches it.
 */
#include "app/app.hpp"
#include "core/windows/alert.hpp"
#include "menuVisitor.hpp"
#include "umbo/ads/main.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tilepop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The two waits bracket the change: the splash still shows at 1.9 s and is gone by 2.4 s.
TEST(StartUp, TheSplashGivesWayToTheHomePageWithoutAServer) {
    drive::Game game;
    game.wait(1900ms);
    EXPECT_TRUE(game.sees("Orvane.jpg"));
    game.wait(500ms);
    EXPECT_FALSE(game.sees("Orvane.jpg"));
    EXPECT_EQ(game.scene(), "scenes.home");
    EXPECT_EQ(game.app().shell().ui.audio.currentMusic(), "menu");
    EXPECT_THAT(game.engine.diagnostics.missing(), IsEmpty());
}

// Whatever lay under the splash in the first frame would be decoded for nothing before the window shows anything.
TEST(StartUp, TheFirstFrameIsTheSplashAloneAndTheArtComesUnderItSoonAfter) {
    drive::Game game;
    // Taken before any wait, so the list holds what the first frame shows and nothing that loads
    // later.
    std::vector<std::string> first;
    for (const drive::Seen& seen : drive::lookAt(game.engine)) first.push_back(seen.name);
    EXPECT_THAT(first, ElementsAre("res/Orvane.jpg"));

    game.wait(300ms);
    EXPECT_TRUE(game.sees("res/art/1.jpg"));
    EXPECT_TRUE(game.sees("Orvane.jpg"));
}

// The configured link is what brings up the terms. Reading them opens it but does not count as
// accepting.
TEST(StartUp, NothingStartsUntilTheTermsAreAcceptedOnce) {
    const char* config = R"({"links": {"terms": "https://terms.example"}})";
    drive::Game game{{.files = {{{Folder::resources, "streamingAssets/config.json"}, config}}}};
    Shell& shell = game.app().shell();
    EXPECT_TRUE(game.click(shell.ui.LOC("menu.terms.read")));
    // Longer than the splash lasts, so a start that did not wait for the terms would have happened
    // by now.
    game.wait(5s);
    EXPECT_THAT(game.system.openedURLs, ElementsAre("https://terms.example"));
    EXPECT_FALSE(shell.data.started());

    EXPECT_TRUE(game.click(shell.ui.LOC("menu.terms.agree")));
    EXPECT_TRUE(game.waitFor("play-btn.png", 3s));
    // Takes over the first game's files and reaches the home page without a click on the terms.
    drive::Game again{{.files = game.files.memory}};
    EXPECT_TRUE(again.waitFor("play-btn.png", 3s));
}

TEST(StartUp, TheServersNewerTextsAndAdSettingsTakeEffect) {
    MenuVisitor offline;
    EXPECT_FALSE(offline.shell.ads.inited()) << "the ad networks wait for a login";

    MenuVisitor player{{.online = true}};
    EXPECT_TRUE(player.shell.ads.inited());
    // Changes one entry of the bundled texts, so all other captions the test relies on stay
    // complete.
    Json texts = Json::parse(*HeadlessFiles{}.read(Folder::resources, "streamingAssets/locales.json"));
    texts["en"]["menu.playlevel"] = "Go to ${n}";
    player.replies["configs"] = Json{{"locales", {{"v", 3}, {"data", texts}}}}.dump();
    player.data.sync();
    player.wait(1s);
    EXPECT_EQ(player.data.config("locales").v, 3);
    // The home page keeps the captions it was built with; leaving and coming back builds it anew
    // with the text just received.
    player.openTab("options");
    player.openTab("home");
    EXPECT_TRUE(player.sees("Go to 1"));
}

TEST(StartUp, TheServersFontFixTakesEffectAndItsDocumentsHoldFromTheNextStart) {
    MenuVisitor player{{.online = true}};
    Json texts = Json::parse(*HeadlessFiles{}.read(Folder::resources, "streamingAssets/locales.json"));
    texts["en"]["menu.playlevel"] = "Stage ${n}";
    // Offsets are kept by font and then by device kind, so the entry has to name the simulator to
    // apply here.
    const Json fontfix{{"coiny", {{"simulator", 0.25}}}};
    player.replies["configs"] =
        Json{{"locales", {{"v", 2}, {"data", texts}}}, {"fontfix", {{"v", 2}, {"data", fontfix}}}}.dump();
    player.data.sync();
    player.wait(1s);
    EXPECT_FLOAT_EQ(player.shell.ui.fonts[FONT::coiny].offset, 0.25f);

    // No new sync is called for here: the text and the offset have to hold once the game has
    // started again.
    const auto again = player.restarted();
    EXPECT_TRUE(again->sees("Stage 1"));
    EXPECT_FLOAT_EQ(again->shell.ui.fonts[FONT::coiny].offset, 0.25f);
}

TEST(StartUp, AFontFixThatWouldTakeTextsOffTheirButtonsChangesNothing) {
    MenuVisitor player{{.online = true}};
    const float regular = player.shell.ui.fonts[FONT::pRegular].offset;
    // Entries are judged one by one: three absurd offsets are dropped, among them 1e300, which no
    // float can hold, while 0.5 in the same document is applied.
    const Json fontfix{{"pBold", {{"simulator", 1e300}}},
                       {"pRegular", {{"simulator", -1e9}}},
                       {"coiny", {{"simulator", 1e9}}},
                       {"bernier", {{"simulator", 0.5}}}};
    player.replies["configs"] = Json{{"fontfix", {{"v", 2}, {"data", fontfix}}}}.dump();
    player.data.sync();
    player.wait(1s);
    EXPECT_FLOAT_EQ(player.shell.ui.fonts[FONT::pRegular].offset, regular);
    EXPECT_FLOAT_EQ(player.shell.ui.fonts[FONT::bernier].offset, 0.5f);

    // Windows whose only way out is a button with a caption: one whose texts lie apart from it, and one that centres
    // its texts and buttons as a block.
    player.tap({375, 80});
    player.choose("menu.close");
    EXPECT_FALSE(player.reads("menu.chest"));
    showAlert(player.shell, {.title = "Blocked", .text = "For a while", .buttons = {"Fine"}});
    player.pick("Fine");
    EXPECT_FALSE(player.sees("Fine"));
}

TEST(StartUp, AResumeLogsInAgainAndCallsTheHomePage) {
    MenuVisitor player{{.online = true}};
    const Scope owner;
    std::vector<std::string> heard;
    // Both listeners write to one list, so the comparison below also fixes the order: resume
    // first, then home.
    player.engine.events.listen<ResumeEvent>(owner, [&heard](const auto&) { heard.emplace_back("resume"); });
    player.engine.events.listen<HomeEvent>(owner, [&heard](const auto&) { heard.emplace_back("home"); });
    player.send(AppEvent::suspend);
    EXPECT_FALSE(player.data.connected());

    player.send(AppEvent::resume);
    player.wait(2s);
    EXPECT_TRUE(player.data.connected());
    EXPECT_THAT(heard, ElementsAre("resume", "home"));
}

// A stored answer decides on a phone, and without one the login is automatic. The simulator wishes
// for none even with empty settings.
TEST(StartUp, EachPlatformWishesForTheSocialLoginUnlessThePlayerDeclinedIt) {
    const std::tuple<DeviceKind, const char*, FbWish> cases[] = {
        {DeviceKind::simulator, "{}", FbWish::never},
        {DeviceKind::android, "{}", FbWish::automatic},
        {DeviceKind::ios, R"({"fb": true})", FbWish::automatic},
        {DeviceKind::ios, R"({"fb": false})", FbWish::never},
    };
    for (const auto& [platform, settings, wish] : cases) {
        const MenuVisitor player{{.ulocal = settings, .game = {.platform = platform}}};
        EXPECT_EQ(player.data.fbConnect(), wish) << settings;
    }
}

TEST(StartUp, APhoneLeftAloneIsRemindedInItsPlayersLanguage) {
    MenuVisitor player{{.game = {.platform = DeviceKind::android}}};
    player.send(AppEvent::suspend);
    std::vector<std::string> alerts;
    for (const auto& entry : player.standIns.notifications.scheduled) {
        alerts.push_back(entry.payload["alert"].text().value_or(""));
    }
    // Other reminders may be scheduled too; these two must be among them.
    EXPECT_THAT(alerts, testing::IsSupersetOf({player.text("note.3d"), player.text("note.7d")}));
    // If a missing text came back as its own key, the comparison above would pass without a
    // translation; this rules that out.
    EXPECT_NE(player.text("note.3d"), "note.3d");
}

// The first press shows the message. After 1100 ms it is gone, so the second press only shows it
// again, and the third, 500 ms later, falls within its time and quits. Back and escape count
// alike.
TEST(BackKey, QuitsOnlyWhileItsMessageShows) {
    MenuVisitor player;
    player.key(Key::back);
    player.wait(1100ms);
    player.key(Key::escape);
    player.wait(500ms);
    EXPECT_FALSE(player.system.exitRequested);
    player.key(Key::back);
    EXPECT_TRUE(player.system.exitRequested);
}

TEST(BackKey, ClosesOneWindowAtATimeFromTheTop) {
    MenuVisitor player;
    player.pick("play-btn.png");
    player.pick("currency/b2.png");
    EXPECT_EQ(player.shell.backKey.attached(), 2);

    player.key(Key::back);
    EXPECT_FALSE(player.reads("menu.ptitle.b2"));
    EXPECT_TRUE(player.reads("menu.selectbooster"));
    player.key(Key::back);
    EXPECT_FALSE(player.reads("menu.selectbooster"));
    // With both windows closed the key reaches the page below, where a first press does not quit
    // yet.
    player.key(Key::back);
    EXPECT_FALSE(player.system.exitRequested);
}

TEST(Alerts, ABlockedAccountIsToldOnceAndEndsTheGame) {
    MenuVisitor player;
    player.engine.events.send(BlockedEvent{"cheating"});
    // The repeated event must not stack a second alert, or the blocked text would still be
    // readable after one choice.
    player.engine.events.send(BlockedEvent{"cheating"});
    player.click("play-btn.png");
    EXPECT_FALSE(player.reads("menu.selectbooster"));

    player.choose("options.support");
    EXPECT_FALSE(player.reads("menu.blocked"));
    EXPECT_THAT(player.system.openedURLs, ElementsAre(testing::HasSubstr("+tabbit.0.simulator.0@")));
    // The exit is delayed: still pending right after the choice, done within 700 ms.
    EXPECT_FALSE(player.system.exitRequested);
    player.wait(700ms);
    EXPECT_TRUE(player.system.exitRequested);
}

// A reason that would fill many screens must not take the alert's buttons, its only way out, off the screen.
TEST(Alerts, ABlockReasonOfManyScreensStillEndsTheGameByItsButton) {
    MenuVisitor player{{.online = true}};
    std::string reason;
    // Gives a reason of 7200 characters.
    for (int word = 0; word < 800; ++word) reason += "cheating ";
    player.replies["configs"] = Json{{"error", "blocked"}, {"reason", reason}}.dump();
    player.data.sync();
    player.wait(1s);
    EXPECT_TRUE(player.reads("menu.blocked"));
    player.choose("menu.close");
    EXPECT_FALSE(player.reads("menu.blocked"));
    player.wait(1s);
    EXPECT_TRUE(player.system.exitRequested);
}

TEST(Alerts, ACollisionIsConfirmedOnlyByYes) {
    MenuVisitor player;
    std::vector<std::string> confirmed;
    // Both collisions would report the same word, so a single entry in the list means that the
    // "no" called nothing.
    for (const char* answer : {"resolve.no", "resolve.yes"}) {
        player.data.fireup(
            umbo::Server::Collision{"switch", [&](const std::string& word) { confirmed.push_back(word); }});
        player.choose(answer);
    }
    EXPECT_THAT(confirmed, ElementsAre("switch"));
}

}  // namespace
}  // namespace tilepop
