/*
 * Plays through the achievements page, the options page, the name form and the rate prompt as a
 * player would, with scripted server replies. The tests compare what is on screen with the live
 * data and with the saved files, which are read by starting another game from them. Gold is
 * counted from the 100 that a new player has.
 */
#include "menuVisitor.hpp"

namespace tilepop {
namespace {

/// Achievements as the server sent them: one finished, one half done, and one that can be claimed.
std::string achievementsWith(const std::string& reward) {
    // `reward` is pasted in as raw JSON, so it must be a complete object.
    return R"({"achieves": {"list": {
        "b1": {"i": 4, "n": 4},
        "cubes": {"i": 0, "n": 4, "next": {"i": 1, "r": {"gold": 20}, "v": [500, 1000], "vid": "cubes"}},
        "plays": {"i": 0, "n": 5, "claim": {"i": 1, "v": 5, "r": )" +
           reward + "}}}}}";
}

std::string granted(const std::string& reward) {
    // The claimed row comes back with its following tier, which then shows as 5 of 25.
    return R"({"status": "ok", "reward": )" + reward +
           R"(, "item": {"i": 1, "n": 5, "next": {"i": 2, "r": {"gold": 40}, "v": [5, 25], "vid": "plays"}}})";
}

TEST(AchievementsJourney, ListsTheNearestFirstAndCreditsAClaim) {
    const std::string reward = R"({"gold": 20, "b2": 1})";
    MenuVisitor player{{.ulocal = achievementsWith(reward), .online = true}};
    player.replies["achieves"] = granted(reward);
    player.openTab("achieves");
    // A smaller top is higher on the page. The claimable row is expected first, then the
    // unfinished one, then the finished one.
    const auto heightOf = [&player](std::string_view key) { return player.find(player.text(key)).value().bounds.top; };
    EXPECT_LT(heightOf("ach.plays.c"), heightOf("ach.cubes.c"));
    EXPECT_LT(heightOf("ach.cubes.c"), heightOf("ach.b1.c"));
    EXPECT_TRUE(player.reads("menu.claimed"));

    player.choose("menu.claim");
    player.wait(4s);
    ASSERT_FALSE(player.http.sentTo("achieves").empty());
    // The body is URL-encoded: "plays%3A1" is "plays:1", the achievement and the `i` of its
    // claimable tier.
    EXPECT_NE(player.http.sentTo("achieves").back().body.find("claim=plays%3A1"), std::string::npos);
    // 100 at the start and 20 from the reward.
    EXPECT_EQ(player.savedGoods(), (Amounts{{"gold", 120}, {"b2", 1}}));
    EXPECT_TRUE(player.sees("5/25"));
    EXPECT_TRUE(player.sees(player.text("ach.plays.d0", {{"n", 25}}))) << "the text of a lower tier stands in";
    EXPECT_FALSE(player.reads("menu.claim"));
}

TEST(AchievementsJourney, AChestPrizeIsOpened) {
    const std::string reward = R"({"chest": 2})";
    // The null removes the packaged boosters from the chest, so the prize is exactly 33 gold.
    MenuVisitor player{{.ulocal = achievementsWith(reward),
                        .config = R"({"chest": {"2": {"gold": 33, "powerups": null}}})",
                        .online = true}};
    player.replies["achieves"] = granted(reward);
    player.openTab("achieves");
    // The first press is on the achievement's row and claims it; the second is on the chest that
    // this brings up.
    player.choose("menu.open");
    player.choose("menu.open");
    player.choose("menu.claim");
    player.wait(4s);
    EXPECT_EQ(player.savedGoods(), (Amounts{{"gold", 133}}));
}

TEST(AchievementsJourney, AChestPrizeSurvivesAQuitAtEveryStepOnce) {
    const std::string reward = R"({"chest": 2})";
    // The steps after the server has granted the chest, each followed by a quit with the back key.
    const std::vector<std::vector<std::string>> steps{{}, {"menu.open"}, {"menu.open", "menu.claim"}};
    for (const auto& choices : steps) {
        MenuVisitor player{{.ulocal = achievementsWith(reward),
                            .config = R"({"chest": {"2": {"gold": 33, "powerups": null}}})",
                            .online = true}};
        player.replies["achieves"] = granted(reward);
        player.openTab("achieves");
        player.choose("menu.open");  // The achievement's own button, which claims it.
        for (const std::string& choice : choices) player.choose(choice);
        // Two presses must be enough to request the exit at each of the three steps, whichever
        // window is open.
        player.key(Key::back);
        player.key(Key::back);
        ASSERT_TRUE(player.system.exitRequested) << choices.size();
        // 100 + 33, even where the chest was not yet opened: the prize must be in the files before
        // the player sees it.
        EXPECT_EQ(player.savedGoods(), (Amounts{{"gold", 133}})) << choices.size();
        player.wait(4s);  // What the screens still play after the quit credits nothing more.
        // The live value is checked besides the files, since a late animation could credit the one
        // without the other.
        EXPECT_EQ(player.data.get(udata::gold), 133) << choices.size();
        EXPECT_EQ(player.savedGoods(), (Amounts{{"gold", 133}})) << choices.size();
    }
}

TEST(AchievementsJourney, OfflineNothingIsCreditedAndTheRowStaysClaimable) {
    MenuVisitor player{{.ulocal = achievementsWith(R"({"gold": 20})")}};
    player.openTab("achieves");
    // The second round shows that the failed claim has put the button back.
    for (int attempt = 0; attempt < 2; ++attempt) {
        player.choose("menu.claim");
        EXPECT_TRUE(player.reads("menu.noconnection"));
        player.wait(4s);
        EXPECT_FALSE(player.reads("menu.noconnection") || player.reads("menu.claiming"));
    }
    EXPECT_EQ(player.data.get(udata::gold), 100);
}

TEST(AchievementsJourney, TwoFingersMakeOneClaim) {
    MenuVisitor player{{.ulocal = R"({"achieves": {"list": {
        "plays": {"i": 0, "n": 5, "claim": {"i": 1, "v": 5, "r": {"gold": 20}}},
        "star": {"i": 0, "n": 5, "claim": {"i": 1, "v": 15, "r": {"gold": 30}}}}}})",
                        .online = true}};
    player.openTab("achieves");
    std::vector<Vec2> buttons;
    // Both positions are taken before the first touch, as the labels may change once a claim
    // begins.
    for (const drive::Seen& seen : drive::lookAt(player.engine)) {
        if (seen.matches(player.text("menu.claim"))) buttons.push_back(seen.shown.centre());
    }
    ASSERT_EQ(buttons.size(), 2u);

    // Holding the reply keeps the first claim open while the second finger lifts. The list is
    // cleared so that only requests from here on are counted.
    player.http.hold();
    player.http.requests.clear();
    // Both fingers go down before either is lifted, so both buttons are pressed at the same time.
    for (const TouchPhase phase : {TouchPhase::began, TouchPhase::ended}) {
        for (const int finger : {0, 1}) player.engine.input.touch(phase, buttons[finger], finger);
    }
    // Answers one open request per round until none is left. A second claim that was only queued
    // behind the first would thus be sent as well and be counted below.
    for (player.wait(1s); player.http.answer("achieves", ScriptedHttp::ok(granted("{}")));) player.wait(1s);
    EXPECT_EQ(player.http.sentTo("achieves").size(), 1u);
    EXPECT_FALSE(player.reads("menu.claiming"));
}

TEST(AchievementsJourney, AnAbsurdTierDoesNotFreezeThePage) {
    // A tier without a text of its own shows the text of a lower one. With an index of a billion,
    // trying each lower tier in turn would hold up the page.
    MenuVisitor player{{.ulocal = R"({"achieves": {"list": {"plays": {"i": 1000000000, "next": {"v": [1, 25]}}}}})"}};
    player.openTab("achieves");
    EXPECT_TRUE(player.sees("1/25"));
}

TEST(AchievementsJourney, BringsBackTheBarsThatAnotherPageHid) {
    MenuVisitor player;
    // Hides the bars as another page would; opening the page has to show them again.
    player.shell.topUI.show(false);
    player.shell.topUI.openPage("achieves");
    player.wait(1s);
    EXPECT_TRUE(player.sees("icon-home.png"));
}

TEST(OptionsJourney, EachSwitchKeepsItsOwnSettingOverARestart) {
    const auto settingsOf = [](const MenuVisitor& player) {
        return std::array{player.shell.ui.audio.isMusicOn(), player.shell.ui.audio.isSoundOn(),
                          player.data.notifications()};
    };
    std::size_t index = 0;
    for (const char* icon : {"i-music.png", "i-sound.png", "i-notif.png"}) {
        SCOPED_TRACE(icon);
        std::array expected{true, true, true};
        // The order of the icons matches the order in `settingsOf`: music, sound, notifications.
        // Each round expects its own switch to be off and the other two on.
        expected[index++] = false;

        MenuVisitor player;
        player.openTab("options");
        // The cross marks a switch that is off, so a fresh game shows none.
        EXPECT_FALSE(player.sees("options/x.png"));
        player.pick(icon);
        const auto again = player.restarted();
        EXPECT_EQ(settingsOf(*again), expected);

        again->openTab("options");
        EXPECT_TRUE(again->sees("options/x.png"));
        // Switched back in the restarted game, which shows that the loaded setting can still be
        // changed.
        again->pick(icon);
        EXPECT_EQ(settingsOf(*again), (std::array{true, true, true}));
    }
}

TEST(OptionsJourney, TheLinksCarryThePlayerAndTheStore) {
    const auto linksOf = [](const VisitOptions& options) {
        MenuVisitor player{options};
        player.openTab("options");
        // The link to more games opens a URL only in the Android case below; the default device
        // gets two URLs out of three presses.
        for (const char* key : {"options.support", "options.faq", "options.games"}) player.choose(key);
        EXPECT_EQ(player.reads("options.id"), options.online);
        return player.system.openedURLs;
    };
    using Links = std::vector<std::string>;
    EXPECT_EQ(linksOf({}), (Links{"mailto:support+tabbit.0.none.0@tilepop.example",
                                  "https://www.tilepop.example/support/faqs-tabbit/?uid=0"}));
    // The 42 is the uid from the scripted `connect` reply. Offline the links carry 0 instead.
    EXPECT_EQ(linksOf({.online = true, .game = {.platform = DeviceKind::android}}),
              (Links{"mailto:support+tabbit.42.google.0@tilepop.example",
                     "https://www.tilepop.example/support/faqs-tabbit/?uid=42",
                     "https://play.google.com/store/apps/developer?id=com.example"}));
}

void openNameForm(MenuVisitor& player) {
    player.choose("options.changename");
    // A notice comes before the form and has to be confirmed. The old name is then cleared, and
    // the tap on the field gives it the keyboard.
    player.choose("menu.gotit");
    player.pick("info-clear.png");
    player.pick("info-input.png");
}

TEST(NameJourney, NamingIsFreeAndOneChangeIsAllowed) {
    MenuVisitor player;
    player.openTab("options");
    openNameForm(player);
    // Saving "Al" leaves the form open with its text, so the "f" typed next completes "Alf", which
    // is three bytes and is accepted.
    player.type("Al");
    player.choose("menu.save");
    EXPECT_TRUE(player.reads("menu.save")) << "two bytes are too few";
    player.type("f");
    player.key(Key::enter);
    player.wait(1s);
    EXPECT_TRUE(player.sees("Alf"));

    openNameForm(player);
    player.type("Nobody");
    player.choose("menu.cancel");
    // Neither the first naming nor the cancelled attempt counts as a change.
    EXPECT_EQ(player.data.get(udata::changes), 0);

    openNameForm(player);
    player.type("Мурка");
    player.choose("menu.save");
    const auto again = player.restarted();
    again->openTab("options");
    // The one change is used up, and the restart must remember that: the button now brings a
    // window that can be closed but has nothing to save.
    again->choose("options.changename");
    again->choose("menu.close");
    EXPECT_TRUE(again->sees("Мурка"));
    EXPECT_FALSE(again->reads("menu.save"));
    EXPECT_EQ(again->data.get(udata::gold), 100);
}

TEST(NameJourney, ARefusalIsToldAndSavingTwiceSpendsOneChange) {
    MenuVisitor player{{.online = true}};
    player.openTab("options");
    EXPECT_TRUE(player.sees(player.text("menu.player") + " 42"));
    // This reply repeats the name that was asked for, so the form closes without a message.
    player.replies["setName"] = R"({"name": "Alf"})";
    openNameForm(player);
    player.type("Alf");
    player.choose("menu.save");
    EXPECT_EQ(player.engine.scenes.overlayName(), "");

    openNameForm(player);
    player.type("Bob");
    player.http.hold();
    player.choose("menu.save");
    // The first request is still held here, so this press meets a save in progress.
    player.choose("menu.save");
    // The reply names "Alf" where "Bob" was asked for, which brings up a message to confirm. Bob
    // is still shown afterwards, and the two presses count as one change.
    player.http.answer("setName", ScriptedHttp::ok(R"({"name": "Alf"})"));
    player.choose("menu.ok");
    EXPECT_EQ(player.engine.scenes.overlayName(), "");
    EXPECT_TRUE(player.sees("Bob"));
    EXPECT_EQ(player.data.get(udata::changes), 1);
}

TEST(RatePromptJourney, LaterAsksAgainAndARatingEndsIt) {
    MenuVisitor player{
        {.udata = R"({"level": 4})", .config = R"({"rate": {"every": 2}})", .game = {.platform = DeviceKind::android}}};
    // Goes around the play of a level: sets the level, sends the event that the home page listens
    // to, and tells whether one more alert has appeared.
    const auto asks = [&player](int level, int stars) {
        const std::size_t before = player.system.alerts.size();
        player.data.set(udata::level, level);
        player.engine.events.send(HomeEvent{stars});
        return player.system.alerts.size() > before;
    };
    EXPECT_FALSE(asks(4, 1));
    player.winLevel(2);
    ASSERT_TRUE(player.system.answerAlert(1));
    // Putting it off stores level 5. With `every` at 2 the next prompt is due at 5 + 2 = 7, so
    // level 6 stays quiet and level 7 asks.
    EXPECT_EQ(player.restarted()->data.misc().get(ulocal::rate_last), 5);

    EXPECT_FALSE(asks(6, 3));
    EXPECT_TRUE(asks(7, 3));
    player.system.answerAlert(0);
    EXPECT_TRUE(asks(7, 3)) << "dismissing is no answer";
    player.system.answerAlert(3);
    EXPECT_EQ(player.system.storeRatings, std::vector{player.data.cfg().rate->store->android});
    // Level 9 is far enough from level 5 for another prompt; only the rating given keeps it away.
    EXPECT_FALSE(asks(9, 3));
    EXPECT_TRUE(player.restarted()->data.misc().get(ulocal::rate_done));
}

TEST(RatePromptJourney, AnIPhoneUsesTheSystemsPromptWhereItHasOne) {
    for (const auto& [version, reviews] : {std::pair{"10.2", 0}, std::pair{"10.3", 1}}) {
        MenuVisitor player{{.config = R"({"rate": {"every": 1}})", .game = {.platform = DeviceKind::ios}}};
        player.system.info.osVersion = version;
        player.winLevel(3);
        ASSERT_TRUE(player.system.answerAlert(3));
        EXPECT_EQ(player.system.reviewRequests, reviews);
        // The first argument is a count: version 10.2 expects no system prompt and one visit to
        // the store, version 10.3 one prompt and an empty list.
        EXPECT_EQ(player.system.storeRatings, std::vector(1 - reviews, player.data.cfg().rate->store->ios));
    }
}

}  // namespace
}  // namespace tilepop
