/*
 * Drives the hub through logins, commits, lost requests and restarts against a scripted server,
 * and checks which requests leave, in what order, and what the hub keeps of the answers. A method
 * is answered from `replies` or stays open while it is in `held`, and posted() lists what was sent
 * since it was last asked. Commits send nothing until start() has logged in, and settle() lets the
 * pending exchanges run. A restart() stands for a kill: what the files hold carries over, among it
 * the requests in the outbox, which stay bound to the player who made them.
 */
#include "fixture.hpp"

namespace tilepop {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using Exchange = HubTest;

TEST_F(Exchange, ALoginSendsWhatWaitedAndThenSyncsInOrder) {
    // Sends a request of its own when the event comes, so its place in the list below shows that
    // orders are synced after the achievements and before the boosters.
    data->listen<Data::SyncOrders>(owner, [this](Data::SyncOrders) { data->qapi("order", {}); });
    data->misc().set(ulocal::name, "Kim");
    data->inc(udata::gold, -10);
    data->reward({{"b1", 2}});
    data->achieves.inc({{"plays", 1}});
    data->qapi("early", {});
    data->commit();
    settle();
    EXPECT_THAT(http.requests, IsEmpty());

    data->start();
    settle();
    EXPECT_THAT(posted(),
                ElementsAre("connect?api=device&key=" + device.id(), "early", "data?gold=-10", "status", "hearts",
                            "setName?name=Kim", "configs?achieves=0&ads=0&config=0&fontfix=0&layouts=0&locales=0",
                            "achieves?stats[plays]=1", "order", "powerups?b1=2"));
    EXPECT_EQ(data->uid(), "7");
    EXPECT_FALSE(system.logged("secret"));
    EXPECT_FALSE(system.logged(device.id()));
}

TEST_F(Exchange, GoldEarnedInFlightSurvivesAndFollows) {
    logIn();
    held = {"data"};
    data->pay({{"gold", 10}});
    data->commit();
    data->reward({{"gold", 5}});
    // Neither this nor the commit sends a second request while the first is out; the 5 gold wait
    // for the commit after the answer.
    data->syncData();
    data->commit();
    answer("data", R"({"gold": 90})");
    EXPECT_EQ(data->get(udata::gold), 95);

    replies["data"] = R"({"error": "busy"})";
    data->commit();
    settle();
    restart();
    EXPECT_THAT(posted(), ElementsAre("data?gold=-10", "data?gold=5"));
    EXPECT_EQ(data->data().delta().data, (Amounts{{"gold", 5}}));
}

TEST_F(Exchange, DroppedRequestsAreAnsweredSoNothingStaysUnderWay) {
    std::optional<std::string> error;
    data->uapi("direct", {}, owner, [&](const umbo::Reply& reply) { error = reply.error(); });
    EXPECT_EQ(error, "disconnected");

    replies["connect"] = R"({"uid": 7, "connected": "device"})";  // No token, so the queue's head is refused.
    data->syncData();
    data->heartSync();
    data->achieves.sync();
    data->powerups.sync();
    logIn();
    // The counters tell of exchanges under way. One left above zero would keep its kind from being
    // sent again after the resume.
    EXPECT_EQ(data->cnt() + data->achieves.cnt() + data->powerups.cnt(), 0);

    replies["connect"] = R"({"uid": 7, "token": "secret", "connected": "device"})";
    send(AppEvent::suspend);
    send(AppEvent::resume);
    settle();
    EXPECT_THAT(posted(), testing::IsSupersetOf({"data", "hearts", "achieves", "powerups"}));
}

TEST_F(Exchange, LeavingSavesAndOnlyAStartedHubResumes) {
    send(AppEvent::resume);
    settle();
    EXPECT_THAT(http.requests, IsEmpty());

    for (const AppEvent event : {AppEvent::suspend, AppEvent::exit}) {
        logIn();
        const int gold = data->inc(udata::gold, 1);
        send(event);
        // A suspended hub is logged out and has to log in anew on resume, while exit leaves the
        // connection as it is.
        EXPECT_EQ(data->connected(), event == AppEvent::exit);
        EXPECT_EQ(reminders.pending["3d"], data->now() + 259200);
        restart();
        EXPECT_EQ(data->get(udata::gold), gold);
    }
    data->notifications(false);
    send(AppEvent::suspend);
    EXPECT_THAT(reminders.pending, IsEmpty());
}

TEST_F(Exchange, NewerDocumentsReplaceThePackagedOnesForGood) {
    std::map<std::string, std::int64_t> fired;
    for (const std::string id : {"config", "layouts"}) {
        data->listen<ConfigRecord>(id, owner, [&, id](const ConfigRecord& record) { fired[id] = record.v; });
    }
    replies["configs"] = R"({"config": {"v": 4, "data": {"team": {"level": 30}}}, "layouts": {"v": 9}})";
    logIn();
    // `layouts` came with a version but no data, so the packaged document stays and its listener
    // hears version 0.
    EXPECT_EQ(fired, (decltype(fired){{"config", 4}, {"layouts", 0}}));
    EXPECT_EQ(data->cfg().team.level, 30);
    restart();
    EXPECT_EQ(data->cfg().v, 4);
    // The new document sets just the team's level; the price it leaves out still reads 100 and
    // does not fall to 0.
    EXPECT_EQ(data->cfg().team.price.gold(), 100);
}

TEST_F(Exchange, ANameChosenOfflineOutlivesTheLogin) {
    data->misc().set(ulocal::name, "New");
    // The login's answer says Old, which must not replace a name that is still to be sent.
    replies["connect"] = R"({"uid": 7, "token": "secret", "connected": "device", "name": "Old"})";
    replies["setName"] = R"({"name": "New"})";
    logIn();
    EXPECT_EQ(data->misc().get(ulocal::name), "New");
}

TEST_F(Exchange, ANameChosenOfflineOutlivesALoginThatCannotSetIt) {
    data->misc().set(ulocal::name, "New");
    data->misc().save();
    replies["connect"] = R"({"uid": 7, "token": "secret", "connected": "device", "name": "Old"})";
    // The refusal must not mark the name as sent: it stays on the device and leaves with the next
    // login as well.
    replies["setName"] = R"({"error": "invalid"})";
    logIn();
    EXPECT_EQ(data->misc().get(ulocal::name), "New");

    restart();
    EXPECT_EQ(data->misc().get(ulocal::name), "New");
    data->start();
    settle();
    EXPECT_THAT(posted(), Contains("setName?name=New")) << "the next login tries again";
}

TEST_F(Exchange, ANameChosenAsAnotherPlayerWaitsForHimAndTheNewPlayerKeepsHisOwn) {
    replies["connect"] = R"({"uid": 7, "token": "secret", "connected": "device"})";
    logIn();
    // Keeps the answer away, so at the switch of players the name Ann is sent but unconfirmed.
    held = {"setName"};
    data->misc().set(ulocal::name, "Ann");
    data->commitName();
    settle();

    restart();
    held.clear();
    posted();
    logInAs("8", "Bob");
    EXPECT_THAT(posted(), Not(Contains(StartsWith("setName"))));
    EXPECT_EQ(data->misc().get(ulocal::name), "Bob");

    data->srv().disconnect();
    logInAs("7");
    EXPECT_THAT(posted(), Contains("setName?name=Ann"));
}

TEST_F(Exchange, ALevelsResultThatHadNotLeftBeforeAKillLeavesAfterTheRestartOnce) {
    logIn();
    // The two reports leave one after the other, so holding the first keeps the second in the
    // queue.
    held = {"cData"};
    data->ledger.finish({.level = data->level(3), .score = 900, .stars = 2});
    settle();
    EXPECT_THAT(posted(), Contains(StartsWith("cData?")));

    restart();  // Killed while "cData" was out and "setLevels" waited behind it.
    held.clear();
    data->start();
    settle();
    const Texts sent = posted();
    const auto times = [&sent](std::string_view method) {
        return std::ranges::count_if(sent, [method](const std::string& post) { return post.starts_with(method); });
    };
    EXPECT_EQ(times("cData?"), 1);
    EXPECT_EQ(times("setLevels?"), 1);

    restart();
    data->start();
    settle();
    EXPECT_THAT(posted(), Not(Contains(StartsWith("setLevels")))) << "answered requests are forgotten";
}

TEST_F(Exchange, AKeptRequestLeavesAgainWithTheIdOfItsFirstSending) {
    withIds = true;
    logIn();
    held = {"cData", "setLevels"};
    data->ledger.finish({.level = data->level(3), .score = 900, .stars = 2});
    settle();
    // Gives the `rid` of the first post of a method, and an empty text both for a method that was
    // not sent and for a post without an id.
    const auto idOf = [](const Texts& sent, std::string_view method) {
        const auto post =
            std::ranges::find_if(sent, [method](const std::string& one) { return one.starts_with(method); });
        if (post == sent.end()) return std::string{};
        const std::size_t at = post->find("rid=");
        return at == std::string::npos ? std::string{} : post->substr(at + 4, post->find('&', at) - at - 4);
    };
    const std::string first = idOf(posted(), "cData?");
    ASSERT_FALSE(first.empty());

    restart();  // Killed while the server may have applied it.
    held.clear();
    data->start();
    settle();
    const Texts again = posted();
    EXPECT_EQ(idOf(again, "cData?"), first);
    // An id belongs to one request, so the second report needs one that differs from the first's.
    EXPECT_FALSE(idOf(again, "setLevels?").empty());
    EXPECT_NE(idOf(again, "setLevels?"), first);
}

TEST_F(Exchange, AnotherPlayersKeptRequestsWaitForThatPlayersNextLogin) {
    logIn();
    held = {"cData"};
    data->ledger.finish({.level = data->level(3), .score = 900, .stars = 2});
    settle();
    posted();

    restart();  // Queued again at once, for player 7.
    held.clear();
    logInAs("8");
    const Texts asAnother = posted();
    EXPECT_THAT(asAnother, Not(Contains(StartsWith("cData"))));
    EXPECT_THAT(asAnother, Not(Contains(StartsWith("setLevels"))));
    EXPECT_THAT(asAnother, Not(Contains(StartsWith("achieves?"))));
    // The login as 8 neither sends nor deletes what player 7 left: `cData`, `setLevels` and
    // `achieves` stay in the outbox.
    EXPECT_EQ(umbo::toParams(data->misc().value("outbox")).size(), 3U) << "the reports and the level's statistics";

    data->srv().disconnect();
    logInAs("7");
    const Texts asHimself = posted();
    EXPECT_EQ(std::ranges::count_if(asHimself, [](const std::string& post) { return post.starts_with("cData?"); }), 1);
    EXPECT_EQ(std::ranges::count_if(asHimself, [](const std::string& post) { return post.starts_with("setLevels?"); }),
              1);
    EXPECT_EQ(std::ranges::count_if(asHimself, [](const std::string& post) { return post.starts_with("achieves?"); }),
              1);
}

TEST_F(Exchange, ALevelsResultLostOnTheWayLeavesWithTheNextLogin) {
    logIn();
    int failures = 3;  // Every attempt of the first sending is lost, and the login with it.
    // The old responder is copied into the new one, which passes on all that it does not fail.
    // `failures` is counted down for `cData` alone, as && skips the rest for other methods.
    http.responder = [this, &failures, answer = http.responder](const HttpRequest& request) {
        // The explicit optional gives both returns one type, which the lambda's deduced return
        // type needs.
        if (request.url.ends_with("cData") && failures-- > 0) return std::optional{ScriptedHttp::failure()};
        return answer(request);
    };
    data->ledger.finish({.level = data->level(3), .score = 900, .stars = 2});
    wait(10s);
    const Texts sent = posted();
    const auto times = [&sent](std::string_view method) {
        return std::ranges::count_if(sent, [method](const std::string& post) { return post.starts_with(method); });
    };
    EXPECT_EQ(times("cData?"), 4) << "three lost, then once more after the next login";
    EXPECT_EQ(times("setLevels?"), 1) << "dropped unsent behind it, then sent after the next login";
    EXPECT_TRUE(data->connected());
}

TEST_F(Exchange, ABlockedAccountIsAnnounced) {
    std::string reason;
    engine.events.listen<BlockedEvent>(owner, [&](const BlockedEvent& event) { reason = event.reason; });
    // The block comes with `status`, after a connect that succeeded, so the hub has to give up a
    // login it already has.
    replies["status"] = R"({"error": "blocked", "reason": "cheating"})";
    data->start();
    settle();
    EXPECT_EQ(reason, "cheating");
    EXPECT_FALSE(data->connected());
}

TEST_F(Exchange, TheAutomaticSocialLoginNeedsALinkedAccount) {
    data->fbConnectType(FbWish::automatic);
    logIn();
    EXPECT_FALSE(fb.isConnected());

    restart();
    data->fbConnectType(FbWish::automatic);
    // Two logins follow each other. The held one is answered by hand as the device's, and since
    // the account is linked, a second one for the social network follows and gets its answer from
    // `replies`.
    held = {"connect"};
    replies["connect"] = R"({"uid": 7, "token": "secret", "api": "fb", "connected": "device,fb"})";
    replies["friends"] = R"({"43": 8})";
    data->start();
    answer("connect", R"({"uid": 7, "token": "secret", "api": "device", "connected": "device,fb"})");

    const Texts posts = posted();
    EXPECT_THAT(posts, Contains("connect?access_token=fbsecret&api=fb&key=42"));
    // Two connects, yet one status: the exchanges of a login don't run twice.
    EXPECT_THAT(posts, Contains("status").Times(1));
    EXPECT_THAT(posts, Contains("friends?list=43&src=fb"));
    EXPECT_EQ(data->friendOf("8").value().n, "Ann");
    EXPECT_FALSE(system.logged("fbsecret"));
}

TEST_F(Exchange, ACancelledSocialLoginIsNotAskedForAgain) {
    std::vector<bool> outcomes;
    const auto note = [&](bool loggedIn) { outcomes.push_back(loggedIn); };
    data->fbConnect(owner, note);
    // The wish is noted before there is a login, and the callback stays open until the login has
    // tried it.
    EXPECT_EQ(data->fbConnect(), FbWish::always);
    EXPECT_THAT(outcomes, ElementsAre()) << "it waits for the game login";

    fb.loginPhase = "loginCancelled";
    logIn();
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_EQ(data->fbConnect(), FbWish::never);
    data->fbConnect(owner, note);
    EXPECT_THAT(outcomes, ElementsAre(false, false));
    data->save();
    restart();
    // A saved refusal wins over the automatic wish, so the player is not asked again after a
    // restart.
    EXPECT_EQ(data->fbConnectType(FbWish::automatic), FbWish::never);
}

TEST_F(Exchange, NamesAreAskedOnceAndFailuresAreNotNames) {
    logIn();
    data->misc().set(ulocal::name, "Me");
    // Runs one lookup to its end. settle() must come before the return, as the callbacks write
    // into the local `shown`.
    const auto look = [this](const Texts& ids) {
        Texts shown(ids.size());
        NameLookup lookup = data->QNames({.maxlen = 12});
        for (std::size_t i = 0; i < ids.size(); ++i) {
            lookup.id(ids[i], owner, [&shown, i](const std::string& name) { shown[i] = name; });
        }
        lookup.start();
        settle();
        return shown;
    };

    replies["getNames"] = R"({"error": "failed", "1": "x"})";
    // Player 7 is the one logged in, so his name comes from the device and 1 alone is asked for.
    // The `x` in a failed reply is no name.
    EXPECT_THAT(look({"1", "7"}), ElementsAre(StartsWith("menu.play"), "Me"));
    replies["getNames"] = R"({"1": "abcdefghijklmnopq", "2": {"n": "abcdefghijkl"}})";
    // Of 17 letters 10 stay, with two dots to make 12; a name of just 12 is left whole. 1 is asked
    // for again because its first lookup failed.
    EXPECT_THAT(look({"1", "2"}), ElementsAre("abcdefghij..", "abcdefghijkl"));
    EXPECT_THAT(look({"2"}), ElementsAre("abcdefghijkl"));
    EXPECT_THAT(posted(), ElementsAre("getNames?list=1", "getNames?list=1,2"));
}

TEST_F(Exchange, TournamentsAnswerTheCallerBeforeTheListeners) {
    Texts heard;
    const auto note = [&](const TourBoard& board) {
        heard.push_back(board.error ? *board.error : board.value + " " + board.list.at(0).uid);
    };
    data->challenge.listen<TourBoard>("list", owner, [&](const TourBoard&) { heard.push_back("event"); });
    // Asked without a login: the caller gets the error `connect`, no request leaves and the
    // listeners hear nothing.
    data->challenge.list("star", owner, note);
    logIn();
    // The 3 in the list is no entry and is dropped, so the first one is player 8.
    replies["cList"] = R"({"status": "open", "type": "star", "list": [3, {"uid": 8}]})";
    data->challenge.list("star", owner, note);
    settle();
    EXPECT_THAT(heard, ElementsAre("connect", "star 8", "event"));
    EXPECT_THAT(posted(), ElementsAre("cList?t=star"));
}

TEST_F(Exchange, AResetForgetsTheServersDocuments) {
    replies["configs"] = R"({"config": {"v": 3, "data": {"heart": {"max": 9}}}})";
    logIn();
    ASSERT_EQ(data->cfg().heart.max, 9);
    data->reset();
    EXPECT_EQ(data->cfg().heart.max, 5);
}

TEST_F(Exchange, ASocialLoginThatCannotStartIsAnsweredAndStaysWished) {
    std::vector<bool> answers;
    replies["connect"] = R"({"uid": 7, "token": "t", "api": "fb", "connected": "device,fb"})";
    logIn();
    data->fbConnect(owner, [&](bool loggedIn) { answers.push_back(loggedIn); });
    EXPECT_THAT(answers, testing::ElementsAre(false));
    // Unlike a cancelled login, one that could not start leaves the wish at always.
    EXPECT_EQ(data->fbConnect(), FbWish::always);
}

}  // namespace
}  // namespace tilepop
