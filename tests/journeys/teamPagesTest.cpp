// The team pages against a scripted server, which can be late, wrong or hostile.
#include "menuVisitor.hpp"
#include "scenes/team/base.hpp"
#include "scenes/team/chat.hpp"
#include "scenes/team/memberRow.hpp"
#include "scenes/team/protocol.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace tilepop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The barest success: a status and no further data.
constexpr const char* ok = R"({"status": "ok"})";

/// The team "Cats" of the players 42 and 7; `me` and `mate` are further fields of their records.
struct Cats {
    // The player is 42, so the default makes him the owner; 7 hands the team to the other member.
    int owner = 42;
    // The limit on members. The count in the reply is fixed at 2, so a size of 2 makes the team
    // full.
    int size = 30;
    // Spliced into the record as bare JSON fields without braces. A test that sets its own value
    // replaces the default, status included.
    std::string me = R"("status": "owner")";
    std::string mate = R"("level": 9)";

    // Doubled braces are literal ones for fmt; the four single pairs take size, owner, me and mate
    // in that order.
    std::string reply() const {
        return fmt::format(R"({{"team": {{"id": 5, "name": "Cats", "count": 2, "size": {}, "owner": {}}}, "chat": [],
                               "me": {{"uid": 42, {}}}, "list": [{{"uid": 42, "rank": 1}}, {{"uid": 7, "rank": 2, {}}}]}})",
                           size, owner, me, mate);
    }
};

class TeamPages : public testing::Test {
protected:
    // The members are built before this body runs, so the replies are in place before a test opens
    // the tab but not while the player starts.
    TeamPages() {
        player.replies["getNames"] = R"({"7": "Mia", "8": "Leo", "42": "Me"})";
        player.replies["teamTop"] = R"({"list": [{"id": 6, "name": "Dogs", "rank": 1}]})";
    }

    // The tab asks for teamData and the overlays for teamInfo; giving both the same reply keeps
    // the two views of the team in agreement.
    void openTeam(const std::string& reply) {
        player.replies["teamData"] = player.replies["teamInfo"] = reply;
        player.openTab("team");
        player.wait(500ms);
    }

    // An empty reply means the player has no team, which is what brings up the Create button. The
    // form is left open with its name filled in and nothing sent.
    void fillInNewTeam() {
        openTeam("{}");
        player.pick("Create");
        player.pick(player.text("team.edit.hint.nm", {{"n", 1}, {"m", 30}}));
        player.type("Owls");
    }

    int gold() const { return player.data.get(udata::gold); }
    bool overlayIsOpen() const { return !player.engine.scenes.overlayName().empty(); }

    // Declared before the kit, which is built from its shell. Level 0 opens the team tab to a new
    // player.
    MenuVisitor player{{.ulocal = R"({"team_alert": true})", .config = R"({"team": {"level": 0}})", .online = true}};
    const VTeam kit{player.shell};
};

TEST(TeamTab, BelowItsLevelOnlyANoticeShows) {
    // Hides nothing of the fixture, as this is a plain TEST: it needs a level above the player's
    // own.
    MenuVisitor player{{.config = R"({"team": {"level": 5}})", .online = true}};
    player.openTab("team");
    EXPECT_TRUE(player.waitFor(player.text("team.minlevel", {{"n", 5}})));
    EXPECT_FALSE(player.reads("team.my"));
    EXPECT_THAT(player.sent("teamData"), IsEmpty());
}

TEST_F(TeamPages, AVisitReopensTheLastTabAndALoginTheFirst) {
    openTeam(Cats{}.reply());
    player.choose("team.top");
    EXPECT_TRUE(player.sees("There are 1 teams in local top list."));
    player.pick("GLOBAL TOP");
    player.openTab("home");
    player.openTab("team");
    player.wait(500ms);
    const std::string local = "loc=" + player.shell.ui.device.language().country;
    // The middle request, without a country, is the global list. Coming back reopens the top tab
    // but starts with the local list again.
    EXPECT_THAT(player.sent("teamTop"), ElementsAre(local, "", local));

    player.data.srv().disconnect();
    EXPECT_TRUE(player.reads("menu.noconnection"));
    EXPECT_FALSE(player.sees("Dogs"));
    // Logging in again drops the remembered tab: the page returns to the team and not to the top
    // list.
    player.data.resume();
    EXPECT_TRUE(player.waitFor("Cats"));
    EXPECT_FALSE(player.reads("menu.noconnection") || player.sees("Dogs"));
}

TEST_F(TeamPages, AFailedSearchKeepsTheResultsAndAShortOneIsNotSent) {
    openTeam("{}");
    // The search answers with the top list, so a hit is recognised by the name "Dogs".
    player.replies["teamSearch"] = player.replies["teamTop"];
    player.pick("tab-search.png");
    player.pick("info-input.png");
    player.type("Do");
    player.choose("team.btn.search");
    // Typing continues the text already there: "Do" was too short to send, and "Dog" goes out.
    player.type("g");
    player.choose("team.btn.search");
    EXPECT_THAT(player.sent("teamSearch"), ElementsAre("name=Dog"));

    // Without a canned reply the request fails, which must be logged and must leave the earlier
    // results standing.
    player.replies.erase("teamSearch");
    player.choose("team.btn.search");
    EXPECT_TRUE(player.sees("Dogs"));
    EXPECT_TRUE(player.system.logged("teamSearch:failed"));

    player.pick("info-input.png");
    player.openTab("home");
    EXPECT_FALSE(player.system.textEntryOn) << "the keyboard does not follow to another page";
}

TEST_F(TeamPages, HelpIsOfferedOnlyWhereItCanBeGiven) {
    // The list holds who has helped the mate so far, by uid and with either sign. The player's own
    // -42 shows as helped. Three entries are all that is needed, so the last case offers no button
    // although 42 is not among them.
    const struct {
        const char* help;
        bool button;
        bool helped;
    } cases[] = {{"[]", true, false}, {"[8, -9]", true, false}, {"[-42]", false, true}, {"[-9, 12, 30]", false, false}};
    openTeam("{}");
    for (const auto& each : cases) {
        player.replies["teamData"] = Cats{.mate = fmt::format(R"("help": {})", each.help)}.reply();
        player.choose("team.my");
        EXPECT_EQ(player.reads("team.help"), each.button) << each.help;
        EXPECT_EQ(player.reads("team.helped"), each.helped) << each.help;
    }
}

TEST_F(TeamPages, HelpThatFailsMayBeTriedAgainAndHelpThatIsRefusedEarnsNothing) {
    openTeam(Cats{.me = R"("help": [8, -7])", .mate = R"("help": [])"}.reply());
    // Both entries count towards the three, the negative one too.
    EXPECT_TRUE(player.sees("2/3"));
    // With full hearts the claim is turned down on the spot; the requests checked below contain no
    // claim.
    player.choose("menu.claim");
    EXPECT_TRUE(player.reads("menu.heartsfull"));

    // No reply is set yet, so this first try fails and the button has to remain for the second.
    player.choose("team.help");
    player.replies["teamHelp"] = R"({"status": "full", "helps": 1})";
    player.choose("team.help");
    player.wait(3s);
    EXPECT_THAT(player.sent("teamHelp"), ElementsAre("send=7", "send=7"));
    EXPECT_TRUE(player.reads("team.helped"));
    // The starting balance, unchanged: a "full" answer marks the mate as helped but pays nothing.
    EXPECT_EQ(gold(), 100);
}

TEST_F(TeamPages, AnAnswerForATabThatWasLeftDrawsNothing) {
    // Held requests stay unanswered until answer() delivers a reply, which lets a test change tabs
    // in between.
    player.held = {"teamData", "teamTop", "teamChat"};
    player.openTab("team");
    player.pick("tab-search.png");
    player.answer("teamData", Cats{}.reply());
    player.choose("team.top");
    player.pick("tab-search.png");
    player.answer("teamTop", player.replies["teamTop"]);
    // The late replies must draw neither the team nor the list, and must not leave a loading sign
    // behind.
    EXPECT_FALSE(player.sees("Cats") || player.sees("Dogs") || player.sees("load.png"));

    player.choose("team.my");
    player.answer("teamData", Cats{}.reply());
    player.pick("btn-chat.png");
    player.type("hello");
    player.key(Key::enter);
    // Sending with enter also has to give up the back key, or the next press would go to a text
    // field that is no longer in use.
    EXPECT_EQ(player.shell.backKey.attached(), 0);
    player.pick("tab-search.png");
    player.answer("teamChat", R"({"status": "ok", "data": [{"uid": 42, "message": "hello"}]})");
    EXPECT_FALSE(player.sees("hello"));
    EXPECT_TRUE(player.reads("team.btn.search"));
}

TEST_F(TeamPages, AMessageSurvivesALoginWhileItIsWritten) {
    openTeam(Cats{}.reply());
    player.pick("btn-chat.png");
    player.type("hello");
    // Dropping the connection and resuming rebuilds the page in the middle of the message, and the
    // typed text has to come through that.
    player.data.srv().disconnect();
    player.data.resume();
    player.wait(2s);
    player.replies["teamChat"] = ok;
    // The message is also put into teamData, so it shows whether the page draws the answer or asks
    // for the team again.
    player.replies["teamData"] = R"({"team": {"id": 5}, "chat": [{"uid": 42, "message": "hello"}]})";
    player.choose("team.chat.send");
    EXPECT_THAT(player.sent("teamChat"), ElementsAre("msg=hello"));
    EXPECT_TRUE(player.sees("hello"));
}

TEST_F(TeamPages, LateHelpIsStillCredited) {
    openTeam(Cats{.me = R"("help": [8])", .mate = R"("help": [])"}.reply());
    // Makes room for one heart, as a claim with full hearts is refused.
    player.data.hearts(-1);
    player.held = {"teamHelp"};
    player.choose("menu.claim");
    player.choose("team.help");
    player.pick("tab-search.png");
    // Answered in the order they were made: the claim first, then the help. Both arrive after
    // their tab was left.
    player.answer("teamHelp", R"({"status": "ok", "reward": {"gold": 20}})");
    player.answer("teamHelp", R"({"status": "ok", "helps": 4})");
    player.wait(4s);
    // 100 to start with, 20 from the claim's reward, and 1 for the help, whose answer names no
    // reward.
    EXPECT_EQ(gold(), 121);
    EXPECT_EQ(player.restarted()->data.get(udata::gold), 121) << "owed once";
    EXPECT_FALSE(player.reads("team.help.ask"));
}

TEST_F(TeamPages, HelpUnansweredAtAKillIsAskedForAgainAtTheRestartAndCreditedOnce) {
    openTeam(Cats{.me = R"("help": [8])", .mate = R"("help": [])"}.reply());
    player.data.hearts(-1);
    player.held = {"teamHelp"};
    player.choose("menu.claim");
    player.choose("team.help");
    // Lifts the hold so that the requests made after the restart are answered.
    player.held.clear();
    player.replies["teamHelp"] = R"({"status": "ok", "reward": {"gold": 20}, "helps": 4})";

    const auto again = player.restarted(true);  // Killed while the claim was out and the help waited behind it.
    again->wait(4s);
    EXPECT_THAT(again->sent("teamHelp"), ElementsAre("claim=8", "send=7"));
    // Both requests get the same reply here, so 100 + 20 + 20. The next restart finds nothing left
    // to ask for and adds nothing.
    EXPECT_EQ(again->data.get(udata::gold), 140);
    EXPECT_EQ(again->restarted(true)->data.get(udata::gold), 140);
}

TEST_F(TeamPages, EveryOverlayCanBeClosedWhileItWaitsAndItsAnswerLeavesTheNextAlone) {
    openTeam(Cats{}.reply());
    // Pairs each way of opening an overlay with the request it waits for and the button that must
    // close it meanwhile.
    const struct {
        Callback open;
        const char* method;
        std::string wayOut;
    } cases[] = {{[this] { kit.info(5); }, "teamInfo", "close-btn.png"},
                 {[this] { kit.manage(5); }, "teamInfo", "close-btn.png"},
                 {[this] { kit.review(5); }, "teamAdmin", "close-btn.png"},
                 {[this] { kit.create(); }, "teamData", player.text("menu.cancel")}};
    for (const auto& each : cases) {
        player.held = {each.method};
        each.open();
        player.wait(500ms);
        // Has to come before the next overlay opens, since that one needs its own teamInfo
        // answered at once.
        player.held.clear();
        player.pick(each.wayOut);
        EXPECT_FALSE(overlayIsOpen()) << each.method;

        kit.info(5);
        player.wait(500ms);
        // The empty reply belongs to the closed overlay. Had the open one taken it, the team and
        // its leave button would be gone.
        player.answer(each.method, "{}");
        EXPECT_TRUE(player.reads("team.btn.leave")) << each.method;
        player.pick("close-btn.png");
    }
}

TEST_F(TeamPages, EachActionCarriesAnIdOfItsOwnAndTheListOfRequestsNone) {
    openTeam(Cats{}.reply());
    const team::Protocol protocol{player.shell};
    const Scope owner;
    const auto ignore = [](const std::optional<team::Outcome>&) {};
    protocol.teamChat("hi", owner, ignore);
    // A record without an id creates a team; the next one, with id 5, updates it.
    protocol.store({.name = "Owls"}, {}, owner, ignore);
    protocol.store({.id = 5, .name = "Owls"}, {}, owner, ignore);
    for (const team::Step step : {team::Step::join, team::Step::leave, team::Step::cancel}) {
        protocol.take(step, 6, owner, ignore);
    }
    protocol.teamAdmin(team::Command::remove, 5, 7, owner, ignore);
    protocol.teamAdmin(team::Command::requests, 5, std::nullopt, owner, ignore);
    player.wait(1s);

    // Cuts out what stands between "rid=" and the next ampersand: "a=1&rid=9&b=2" gives "9". When
    // no ampersand follows, the length becomes huge and substr stops at the end of the body.
    const auto idOf = [](const HttpRequest& request) {
        const std::size_t at = request.body.find("rid=");
        return at == std::string::npos ? std::string{}
                                       : request.body.substr(at + 4, request.body.find('&', at) - at - 4);
    };
    // A set drops duplicates, so seven entries from seven actions mean that no two share an id.
    std::set<std::string> ids;
    for (const char* method : {"teamChat", "teamCreate", "teamUpdate", "teamJoin", "teamLeave", "teamCancel"}) {
        ASSERT_EQ(player.http.sentTo(method).size(), 1U) << method;
        ids.insert(idOf(player.http.sentTo(method).front()));
    }
    const auto admin = player.http.sentTo("teamAdmin");
    ASSERT_EQ(admin.size(), 2U);
    ids.insert(idOf(admin[0]));
    EXPECT_EQ(idOf(admin[1]), "") << "it changes nothing";
    EXPECT_EQ(ids.size(), 7U);
    // An action without an id would have entered the set as one empty string and still been
    // counted.
    EXPECT_FALSE(ids.contains(""));
}

TEST_F(TeamPages, AJoinThatSucceedsAfterTheCardWasClosedStillShowsTheTeam) {
    openTeam("{}");
    player.replies["teamInfo"] = Cats{.owner = 7, .me = R"("status": "none")"}.reply();
    player.held = {"teamJoin"};
    player.pick("Info");
    player.choose("team.btn.join");
    player.pick("close-btn.png");
    // Set before the join is answered, because success makes the page ask for the team again.
    player.replies["teamData"] = Cats{.owner = 7}.reply();
    player.answer("teamJoin", ok);
    EXPECT_TRUE(player.reads("team.help.ask"));
}

TEST_F(TeamPages, ARefusalClosesTheCardAndIsExplained) {
    openTeam(Cats{.owner = 7, .me = R"("status": "candidate")"}.reply());
    // Status and caption are not always the same word: "youfull" shares the text of "full". An
    // unknown status closes the card without any alert.
    const std::pair<std::string, std::string> captions[] = {
        {"joined", "joined"},       {"requested", "requested"}, {"full", "full"},      {"youfull", "full"},
        {"forbidden", "forbidden"}, {"failed", "failed"},       {"invalid", "vailed"}, {"strange", ""}};
    for (const auto& [status, caption] : captions) {
        player.replies["teamCancel"] = fmt::format(R"({{"status": "{}"}})", status);
        player.choose("team.btn.info");
        // A candidate is shown neither the button for removing members nor the one for editing.
        EXPECT_FALSE(player.sees("info-clear.png") || player.sees("Edit"));
        player.choose("team.btn.cancel");
        player.choose("menu.yes");
        EXPECT_FALSE(overlayIsOpen()) << status;
        EXPECT_EQ(player.reads("menu.ok"), !caption.empty()) << status;
        if (caption.empty()) continue;
        EXPECT_TRUE(player.reads("team.status." + caption + ".c")) << status;
        player.choose("menu.ok");
    }
}

TEST_F(TeamPages, TheOwnerOfAFullTeamCanDeclineAndRemoveButNotAccept) {
    openTeam(Cats{.size = 2}.reply());
    player.replies["teamAdmin"] = R"({"status": "ok", "list": [{"uid": 8}]})";
    kit.review(5);
    ASSERT_TRUE(player.waitFor("Leo"));
    // The full team is noticed before anything is sent, so no accept command appears among the
    // requests below.
    player.pick("btn-plus.png");
    EXPECT_TRUE(player.reads("team.status.full.c"));
    player.choose("menu.ok");
    player.pick("info-clear.png");
    player.choose("menu.yes");

    kit.manage(5);
    ASSERT_TRUE(player.waitFor("Mia"));
    player.pick("info-clear.png");
    // Back closes only the question and sends nothing; the removal needs a second press and a yes.
    player.key(Key::back);
    player.pick("info-clear.png");
    player.held = {"teamAdmin"};
    player.choose("menu.yes");
    player.pick("close-btn.png");
    // The refusal arrives after its overlay was closed, so no alert may come up for it.
    player.answer("teamAdmin", R"({"status": "failed"})");
    EXPECT_FALSE(player.reads("menu.ok"));
    EXPECT_THAT(player.sent("teamAdmin"), ElementsAre("cmd=requests&team=5", "cmd=decline&team=5&uid=8",
                                                      "cmd=requests&team=5", "cmd=remove&team=5&uid=7"));
}

TEST_F(TeamPages, ThePriceIsPaidOnceAndComesBackUnlessTheTeamIsCreated) {
    player.data.set(udata::gold, 250);
    fillInNewTeam();
    player.held = {"teamCreate"};
    for (const char* refusal : {R"({"status": "joined"})", R"({"error": "busy"})"}) {
        player.choose("team.create");
        // The second press falls while the first is unanswered: the price of 100 is taken once,
        // 250 to 150, and a single request goes out.
        player.choose("team.create");
        EXPECT_EQ(gold(), 150);
        player.answer("teamCreate", refusal);
        EXPECT_EQ(gold(), 250);
        EXPECT_TRUE(overlayIsOpen());
    }
    const std::string values =
        "closed=false&level=1&loc=" + player.shell.ui.device.language().country + "&name=Owls&picture=1";
    // Two requests for four presses, one for each round of the loop.
    EXPECT_THAT(player.sent("teamCreate"), ElementsAre(values, values));

    player.choose("team.create");
    // The form closes while its request is still out, so the refund cannot depend on the form. It
    // is checked in the saved goods, not just in memory.
    player.choose("menu.cancel");
    player.answer("teamCreate", R"({"status": "failed"})");
    EXPECT_EQ(player.savedGoods()["gold"], 250) << "also when the form is gone";
}

TEST_F(TeamPages, WithoutThePriceTheShopOpensAndAPickedLevelIsSent) {
    // One short of the price, so the shop opens and no request is made; 100 below is exactly
    // enough and leaves 0.
    player.data.set(udata::gold, 99);
    player.data.set(udata::level, 4);
    fillInNewTeam();
    player.choose("team.create");
    EXPECT_TRUE(player.sees("buy-btn.png"));
    player.choose("menu.close");
    EXPECT_THAT(player.sent("teamCreate"), IsEmpty());

    player.data.set(udata::gold, 100);
    player.replies["teamCreate"] = ok;
    player.pick("info-level.png");
    player.pick("3");
    player.choose("team.create");
    EXPECT_THAT(player.sent("teamCreate"), ElementsAre(testing::HasSubstr("level=3")));
    EXPECT_EQ(gold(), 0);
    EXPECT_FALSE(overlayIsOpen());
}

TEST_F(TeamPages, TheLevelStripEndsJustPastTheLastLevel) {
    player.data.set(udata::level, 50);
    fillInNewTeam();
    player.pick("info-level.png");
    // Opening the strip again with 8 chosen brings its end into view: 10 is drawn and 11 is not,
    // even for a player at level 50.
    player.pick("8");
    player.pick("info-level.png");
    EXPECT_TRUE(player.sees("10"));
    EXPECT_FALSE(player.sees("11"));
}

TEST_F(TeamPages, TheFormAlsoWorksInsideTheTab) {
    openTeam(Cats{}.reply());
    player.replies["teamUpdate"] = ok;
    for (const char* button : {"menu.cancel", "menu.save"}) {
        // Puts the form in the place of the team page, so no overlay may be open and the page's
        // manage button must be gone.
        kit.tab(team::Tab::team, team::Tab::edit);
        ASSERT_TRUE(player.waitFor("Team type"));
        EXPECT_FALSE(overlayIsOpen() || player.reads("team.btn.manage"));
        player.choose(button);
        EXPECT_TRUE(player.reads("team.btn.manage") && !player.sees("Team type")) << button;
    }
    // One request after two rounds: cancel sends nothing, and save names the team it changes.
    EXPECT_THAT(player.sent("teamUpdate"), ElementsAre(testing::HasSubstr("id=5")));
}

TEST_F(TeamPages, AWideRowBadgesTheBestRankAndThePlayersOwn) {
    const team::TeamView view{.me = {.uid = 42}};
    // The first rank takes the best badge even when the row is the player's own, so the two badges
    // do not appear together.
    const struct {
        team::Member member;
        bool best;
        bool own;
    } cases[] = {{{.uid = 42, .rank = 1}, true, false},
                 {{.uid = 42, .rank = 2}, false, true},
                 {{.uid = 7, .rank = 2}, false, false}};
    NameLookup names = player.data.QNames({});
    for (const auto& each : cases) {
        auto& row =
            player.shell.topUI.group.add<team::MemberRow>(player.shell, team::RowKind::wide, each.member, view, names);
        row.position(player.shell.ui.AS.cc);
        EXPECT_EQ(player.sees("list-top.png"), each.best);
        EXPECT_EQ(player.sees("my-pos-bg.png"), each.own);
        // A row left standing would lend its badge to the next case.
        row.kill();
    }
}

TEST_F(TeamPages, HostileTextsStayOnTheirPlatesAndWrongTypesAreIgnored) {
    const std::string wide(500, 'W');
    player.replies["getNames"] = R"({"7": "W\n\n\n\nWWWWWWWWWWWWWWWWWWWWWWWWWWWW"})";
    // The name and the chat message both take the wide text, 500 letters long. Around them are an
    // id as text, a list for a count, a number for a record and a time of 1e300.
    openTeam(fmt::format(R"({{"team": {{"id": "x", "name": "{0}", "info": "a\n\n\nb", "picture": "../x", "count": []}},
                              "me": 3, "list": [5, {{"uid": 7, "help": [{{}}, "x"]}}],
                              "chat": [null, {{"uid": 7, "time": 1e300, "message": "{0}"}}]}})",
                         wide));
    // Each line break turns into one space, so three of them give three, and the long text is cut
    // to the longest length allowed.
    EXPECT_TRUE(player.sees("a   b") && player.sees(wide.substr(0, team::longestText)));
    // The first round looks at the tab, the second at the info card opened at the end of the
    // first.
    for (int page = 0; page < 2; ++page) {
        for (const drive::Seen& seen : drive::lookAt(player.engine)) {
            if (!seen.name.starts_with('W')) continue;
            EXPECT_EQ(seen.name.find('\n'), std::string::npos);
            // The limits lie 340 units to either side of 375.
            EXPECT_TRUE(seen.bounds.left > 35 && seen.bounds.right < 715) << seen.name;
        }
        kit.info(5);
        player.wait(1s);
    }
}

TEST_F(TeamPages, AMessageTellsItsAgeInItsTwoLargestUnits) {
    // A negative age, as from a clock that runs ahead, counts as now, as does anything under a
    // minute. 7500 s is 2 * 3600 + 5 * 60, hence 2h 5m, and 25 hours are 1d 1h.
    const std::pair<EpochSeconds, const char*> cases[] = {
        {-500, "just now"}, {59, "just now"}, {61, "1m 1s ago"}, {7500, "2h 5m ago"}, {25 * 3600, "1d 1h ago"}};
    for (const auto& [seconds, expected] : cases) EXPECT_EQ(team::ageText(player.shell.ui.LOC, seconds), expected);
}

}  // namespace
}  // namespace tilepop
