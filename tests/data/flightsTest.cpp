/*
 * Checks that a change made by the player reaches the server and counts once, through lost
 * replies, refusals, kills, a full disk and switches of player. The tests follow the id that a
 * request carries as "rid": a repeated try must keep it, and another change must get another.
 * `kinds` runs the same stories over four exchanges, `effects` over requests that must be saved
 * before they leave, and the other tests tell one story each. They compare the posts, split by
 * withoutId() into content and id, and often the counts that the game shows.
 */
#include "fixture.hpp"

namespace tilepop {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using testing::StartsWith;

/// An exchange that sends changes: two changes to its record, each on the wire as it goes, and the server's answers to
/// the first alone and to both.
struct Kind {
    const char* method;
    // The first two alter the local record, and `exchange` starts the sending of what they
    // altered.
    std::function<void(Data&)> change, later, exchange;
    const char* sent;
    const char* sentLater;
    // Both changes in one request, as after a refusal: -10 and 5 gold go as "gold=-5".
    const char* sentTogether;
    // Answers hold the server's totals, not differences: 90 gold after the -10, then 95 after the
    // 5.
    const char* answer;
    const char* answerToBoth;
    /// What the game shows and what it still has to send.
    std::function<std::string(Data&)> counts;
    // The shown count, then what is still unsent. A change applied twice would spoil the first
    // part, one left over the second.
    const char* countsAfterBoth;
};

// GoogleTest finds this by argument lookup and prints the method for a failed case in place of the
// bytes of the struct.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.method;
}

// Passes through nonZero(), so that a record with nothing left to send reads "{}".
std::string pending(const Amounts& amounts) {
    return umbo::Value{nonZero(amounts)}.dump();
}

/// A post as "method?body" without its id, and the id.
std::pair<std::string, std::string> withoutId(const std::string& post) {
    const std::size_t at = post.find("rid=");
    if (at == std::string::npos) return {post, {}};
    // With the id at the end of the post, find() gives npos and the size takes its place.
    const std::size_t end = std::min(post.find('&', at), post.size());
    const std::string rid = post.substr(at + 4, end - at - 4);
    // Cuts out the id and one "&" after it. "data?rid=a.1&gold=5" becomes "data?gold=5" at once;
    // "data?gold=5&rid=a.1" leaves "data?gold=5&" and "data?rid=a.1" leaves "data?", whose last
    // character the next line drops. The start is capped because substr() throws beyond the end.
    std::string rest = post.substr(0, at) + post.substr(std::min(end + 1, post.size()));
    if (rest.ends_with('&') || rest.ends_with('?')) rest.pop_back();
    return {rest, rid};
}

// In the hearts row, `max` on the wire is the count left after the change and not the limit: 5 - 1
// = 4, then 3, and 5 - 2 = 3 for both together. The stats in the achieves row add up in the same
// way, 1 + 2 = 3, and stay below the first step of 10.
const Kind kinds[] = {
    {"data", [](Data& data) { data.inc(udata::gold, -10); }, [](Data& data) { data.inc(udata::gold, 5); },
     [](Data& data) { data.syncData(); }, "gold=-10", "gold=5", "gold=-5", R"({"gold": 90})", R"({"gold": 95})",
     [](Data& data) { return std::to_string(data.get(udata::gold)) + " " + pending(data.data().delta().data); },
     "95 {}"},
    {"powerups",
     [](Data& data) {
         data.reward({{"b1", 3}});
     },
     [](Data& data) {
         data.powerups.use({{"b1", 1}});
     },
     [](Data& data) { data.powerups.sync(); }, "b1=3", "b1=-1", "b1=2", R"({"b1": 3})", R"({"b1": 2})",
     [](Data& data) { return std::to_string(data.powerups.get("b1")) + " " + pending(data.powerups.delta()); }, "2 {}"},
    {"hearts", [](Data& data) { data.hearts(-1); }, [](Data& data) { data.hearts(-1); },
     [](Data& data) { data.heartSync(); }, "inc=-1&max=4", "inc=-1&max=3", "inc=-2&max=3",
     R"({"v": 4, "max": 5, "t": 600})", R"({"v": 3, "max": 5, "t": 600})",
     [](Data& data) {
         const HeartsRecord hearts = data.hearts();
         // No delta and a delta of zero both mean that nothing is unsent.
         return std::to_string(hearts.v) + " " + std::to_string(hearts.delta.value_or(0));
     },
     "3 0"},
    {"achieves",
     [](Data& data) {
         data.achieves.inc({{"plays", 1}});
     },
     [](Data& data) {
         data.achieves.inc({{"plays", 2}});
     },
     [](Data& data) { data.achieves.sync(); }, "stats[plays]=1", "stats[plays]=2", "stats[plays]=3",
     R"({"plays": {"i": 0, "n": 2, "next": {"i": 1, "v": [1, 10]}}})",
     R"({"plays": {"i": 0, "n": 2, "next": {"i": 1, "v": [3, 10]}}})",
     [](Data& data) {
         const auto next = data.achieves.progress().value().items.at("plays").next.value();
         return std::to_string(next.v.current) + " " + pending(data.achieves.dirty());
     },
     "3 {}"},
};

struct Flights : HubTest, testing::WithParamInterface<Kind> {
    int failures = 0;  ///< How many requests of the method are lost on the way.

    Flights() {
        withIds = true;
        // The capture copies the fixture's responder before the assignment replaces it, so the new
        // one can pass requests on to it.
        http.responder = [this, answer = http.responder](const HttpRequest& request) -> std::optional<HttpResponse> {
            // The order of the two conditions matters: only requests of the tested method use up a
            // failure. A value of 3 loses three of them; after that the number just sinks below
            // zero. Since this runs before the fixture's responder, a lost request fails even
            // while its method is held.
            if (request.url.ends_with(std::string{"/"} + GetParam().method) && failures-- > 0) {
                return ScriptedHttp::failure();
            }
            return answer(request);
        };
    }

    /// The posts of the method, each without its id, and the id.
    std::vector<std::pair<std::string, std::string>> sent() {
        const std::string method = GetParam().method;
        std::vector<std::pair<std::string, std::string>> posts;
        for (const std::string& post : posted()) {
            // The "?" keeps out other methods whose names merely begin with this one.
            if (post == method || post.starts_with(method + "?")) posts.push_back(withoutId(post));
        }
        return posts;
    }

    /// Every sending of the first change carries the id of the first, and the later change follows it alone.
    void expectRepeatsThenTheLaterChange(const std::vector<std::pair<std::string, std::string>>& posts) {
        const Kind& kind = GetParam();
        // Three is the least that proves anything: the first sending, one repeat and the later
        // change. With two posts the loop would compare the first only with itself, and with none
        // front() would be undefined. A failed ASSERT leaves just this function, so the calling
        // test goes on.
        ASSERT_GE(posts.size(), 3U);
        const std::string& first = posts.front().second;
        EXPECT_FALSE(first.empty());
        for (std::size_t i = 0; i + 1 < posts.size(); ++i) {
            EXPECT_EQ(posts[i], std::pair(std::string{kind.method} + "?" + kind.sent, first)) << i;
        }
        EXPECT_EQ(posts.back().first, std::string{kind.method} + "?" + kind.sentLater);
        EXPECT_FALSE(posts.back().second.empty());
        EXPECT_NE(posts.back().second, first);
    }
};

TEST_P(Flights, ALostReplyGoesAgainAsItWasAndWhatChangedMeanwhileFollows) {
    const Kind& kind = GetParam();
    logIn();
    failures = 3;  // Every try of the first sending, and the login with it.
    // Works once the three failures are used up: the next try stays open until answer() below.
    held = {kind.method};
    kind.change(*data);
    kind.exchange(*data);
    // Made after the exchange has begun, so it must stay out of the repeats and go in a request of
    // its own.
    kind.later(*data);
    wait(10s);
    // Must be set before answer(), because the request with the later change leaves while that
    // function settles, and it is served from here.
    replies[kind.method] = kind.answerToBoth;
    answer(kind.method, kind.answer);

    expectRepeatsThenTheLaterChange(sent());
    EXPECT_EQ(kind.counts(*data), kind.countsAfterBoth);
}

TEST_P(Flights, OneKilledInFlightGoesFirstAfterTheRestartAndItsAnswerCountsOnce) {
    const Kind& kind = GetParam();
    logIn();
    held = {kind.method};
    kind.change(*data);
    kind.exchange(*data);
    settle();
    // Taken before the restart and joined with the later posts below, so that the helper sees one
    // run of sendings across the kill.
    auto posts = sent();

    restart();
    // Made before the login, so the new hub holds a flight from the files and a fresh change at
    // once. They must not merge, for the server may already have counted the first under its id.
    kind.later(*data);
    data->start();
    settle();
    // The request of the destroyed hub is still open in `http`. Ending it first leaves the repeat
    // as the one that answer() finds.
    ASSERT_TRUE(http.answer(kind.method, ScriptedHttp::failure())) << "the killed game's, which nobody hears";
    replies[kind.method] = kind.answerToBoth;
    answer(kind.method, kind.answer);

    std::ranges::move(sent(), std::back_inserter(posts));
    expectRepeatsThenTheLaterChange(posts);
    EXPECT_EQ(kind.counts(*data), kind.countsAfterBoth);
    // Reads the counts from the files again: a settled flight that was still saved as open would
    // show here.
    restart();
    EXPECT_EQ(kind.counts(*data), kind.countsAfterBoth);
}

TEST_P(Flights, ARefusalAppliedNothingSoWhatItSentGoesWithTheNextRequestUnderANewId) {
    const Kind& kind = GetParam();
    logIn();
    // An error is an answer, unlike a lost reply: nothing was counted, so the amounts return to
    // the unsent ones and can merge with a later change. With gold, -10 and then 5 leave as
    // "gold=-5", and this new content needs a new id.
    replies[kind.method] = R"({"error": "invalid"})";
    kind.change(*data);
    kind.exchange(*data);
    settle();
    replies[kind.method] = kind.answerToBoth;
    kind.later(*data);
    kind.exchange(*data);
    settle();

    const auto posts = sent();
    ASSERT_EQ(posts.size(), 2U);
    EXPECT_EQ(posts[0].first, std::string{kind.method} + "?" + kind.sent);
    EXPECT_EQ(posts[1].first, std::string{kind.method} + "?" + kind.sentTogether);
    EXPECT_NE(posts[1].second, posts[0].second);
    EXPECT_EQ(kind.counts(*data), kind.countsAfterBoth);
}

// GoogleTest wants unique names of letters, digits and underscores here, which the method names
// are.
INSTANTIATE_TEST_SUITE_P(Exchanges, Flights, testing::ValuesIn(kinds),
                         [](const testing::TestParamInfo<Kind>& info) { return std::string{info.param.method}; });

struct RequestIds : HubTest {
    RequestIds() { withIds = true; }

    /// The posts since the last call, each without its id, and the id.
    std::vector<std::pair<std::string, std::string>> sent() {
        std::vector<std::pair<std::string, std::string>> posts;
        std::ranges::transform(posted(), std::back_inserter(posts), withoutId);
        return posts;
    }
};

// Each method loses its first try, so the posts hold a failed and a repeated sending. The local
// name that differs from the server's, the start of a level and the reset set off the three
// actions.
TEST_F(RequestIds, ActionsOfTheHubCarryAnIdOfTheirOwnThatTheirTriesRepeat) {
    const std::set<std::string> actions = {"setName", "incLevelCount", "devReset"};
    std::set<std::string> lost = actions;  // The first try of each.
    http.responder = [&lost, answer = http.responder](const HttpRequest& request) -> std::optional<HttpResponse> {
        // erase_if() returns how many it removed, which is nonzero just at the first request of a
        // method. The second finds the name gone and gets an answer.
        if (std::erase_if(lost, [&request](const std::string& method) { return request.url.ends_with(method); })) {
            return ScriptedHttp::failure();
        }
        return answer(request);
    };
    data->misc().set(ulocal::name, "New");
    replies["connect"] = R"({"uid": 7, "token": "secret", "api": "device", "connected": "device", "name": "Old"})";
    data->start();
    settle();
    ASSERT_TRUE(data->game.start(data->level(), {}));
    data->resetAchieves();
    wait(5s);

    std::map<std::string, std::set<std::string>> ids;
    for (const std::string& post : posted()) {
        const auto [content, rid] = withoutId(post);
        const std::string method = content.substr(0, content.find('?'));
        // Tries that share an id fall together in the set, so a size of 1 means that the repeats
        // kept it. The set of all ids below then shows that no two actions share one.
        if (actions.contains(method)) ids[method].insert(rid);
    }
    std::set<std::string> all;
    for (const std::string& method : actions) {
        ASSERT_EQ(ids[method].size(), 1U) << method;
        EXPECT_FALSE(ids[method].begin()->empty()) << method;
        all.insert(*ids[method].begin());
    }
    EXPECT_EQ(all.size(), actions.size());
}

TEST_F(RequestIds, NoTwoRequestsGetOneIdThoughTheLocalRecordWasNotSavedSince) {
    logIn();
    replies["data"] = R"({"gold": 90})";
    data->inc(udata::gold, -10);
    data->syncData();
    settle();

    restart();  // Only the player's data was saved after its answer.
    data->reward({{"b1", 3}});
    data->start();
    settle();
    std::set<std::string> ids;
    // The first reading since the login, so it covers both runs: the gold sent before the restart
    // and the powerups after it. If the second run began its ids anew, the two would fall together
    // and leave a size of 1.
    for (const auto& [post, rid] : sent()) {
        if (!rid.empty()) ids.insert(rid);
    }
    EXPECT_EQ(ids.size(), 2U);
}

/// The seconds that the clock moves before the disk fills: none, or back as a player may set it.
class RequestIdsAfterAFullDisk : public RequestIds, public testing::WithParamInterface<EpochSeconds> {};

TEST_P(RequestIdsAfterAFullDisk, NoRequestTakesTheIdOfOneThatLeftWhileTheDiskWasFull) {
    logIn();
    data->inc(udata::gold, -10);
    data->syncData();
    settle();
    // Moves the clock before the disk fills, so ids made from here on, also after the restart, may
    // fall in a time that has already been used.
    clock.shift(GetParam());
    files.diskFull = true;
    data->inc(udata::gold, -5);
    data->syncData();
    settle();
    std::set<std::string> before;
    for (const auto& [post, rid] : sent()) before.insert(rid);

    restart();  // The count of ids never reached the file.
    files.diskFull = false;
    clock.shift(1);
    data->reward({{"b1", 3}});
    data->start();
    settle();
    for (const auto& [post, rid] : sent()) {
        // Requests that only ask carry no id, and `before` may hold that empty text as well, so
        // comparing it would fail for no reason.
        if (!rid.empty()) {
            EXPECT_FALSE(before.contains(rid)) << post;
        }
    }
}

// An id that leaned on the time alone could come round again after the day back; the zero covers a
// clock that runs on as usual.
INSTANTIATE_TEST_SUITE_P(ClockMoves, RequestIdsAfterAFullDisk, testing::Values(0, -86'400));

/// A request with an effect: its method, and how the hub makes it.
struct Effect {
    const char* method;
    std::function<void(Data&)> make;
};

void PrintTo(const Effect& effect, std::ostream* out) {
    *out << effect.method;
}

// The rows enter by different calls: qapiKept(), an exchange of a record, a reset, and uapi() with
// parameters that the caller has passed through withId().
const Effect effects[] = {
    {"setLevels",
     [](Data& data) {
         data.qapiKept("setLevels", {{"loc", 1}});
     }},
    {"data",
     [](Data& data) {
         data.inc(udata::gold, -10);
         data.syncData();
     }},
    {"devReset", [](Data& data) { data.resetAchieves(); }},
    {"teamJoin",
     [](Data& data) {
         data.uapi("teamJoin", data.withId({{"team", 5}}), data, {});
     }},
};

struct SavedBeforeItLeaves : RequestIds, testing::WithParamInterface<Effect> {
    long sentOf(const std::vector<std::pair<std::string, std::string>>& posts, const char* method) {
        return std::ranges::count_if(posts, [method](const auto& post) {
            return post.first == method || post.first.starts_with(std::string{method} + "?");
        });
    }
};

// An id has to be in the files before its request leaves; otherwise a kill in between would forget
// it, and the change would go again as a new one. The full disk must therefore hold back the
// request with an effect, but not "tourList".
TEST_P(SavedBeforeItLeaves, OneWhoseSaveFailedWaitsWhileOthersGoAndLeavesOnceASaveTakes) {
    logIn();
    files.diskFull = true;
    GetParam().make(*data);
    data->qapi("tourList", {{"t", "1"}});
    wait(5s);
    auto posts = sent();
    EXPECT_EQ(sentOf(posts, GetParam().method), 0) << "a kill now would make it anew under another id";
    EXPECT_EQ(sentOf(posts, "tourList"), 1) << "what changes nothing goes ahead";

    files.diskFull = false;
    // Nothing new is made once there is room again, so the hub itself has to save and then send
    // within these two seconds.
    wait(2s);
    posts = sent();
    ASSERT_EQ(sentOf(posts, GetParam().method), 1);
    const auto post =
        std::ranges::find_if(posts, [](const auto& sent) { return sent.first.starts_with(GetParam().method); });
    EXPECT_FALSE(post->second.empty());
}

INSTANTIATE_TEST_SUITE_P(Requests, SavedBeforeItLeaves, testing::ValuesIn(effects),
                         [](const testing::TestParamInfo<Effect>& info) { return std::string{info.param.method}; });

TEST_F(RequestIds, AChosenNameGoesAgainWithItsIdAfterAKill) {
    data->misc().set(ulocal::name, "New");
    // Saved by hand so that the name is in the files whatever the hub saves later.
    data->misc().save();
    replies["connect"] = R"({"uid": 7, "token": "secret", "api": "device", "connected": "device", "name": "Old"})";
    held = {"setName"};
    data->start();
    settle();
    const auto first = sent();

    restart();
    held.clear();
    data->start();
    settle();
    const auto again = sent();
    // Returns an iterator into its argument, which is why both lists are kept in variables of
    // their own.
    const auto named = [](const auto& posts) {
        return std::ranges::find_if(posts, [](const auto& post) { return post.first.starts_with("setName"); });
    };
    ASSERT_NE(named(first), first.end());
    ASSERT_NE(named(again), again.end());
    EXPECT_EQ(named(again)->first, "setName?name=New");
    EXPECT_FALSE(named(first)->second.empty());
    EXPECT_EQ(named(again)->second, named(first)->second);
}

// Player 7 leaves behind four open flights, four changes that were never sent and one queued
// request; then player 8 logs in. The flights and changes must wait for player 7, and the queued
// request must end with an error.
TEST_F(RequestIds, AnotherPlayersFlightsWaitForHisLoginAndHisQueuedRequestsAreDropped) {
    logIn();
    held = {"data", "powerups", "hearts", "achieves"};
    for (const Kind& kind : kinds) {
        kind.change(*data);
        kind.exchange(*data);
    }
    settle();
    // The data record keeps its flight itself, while the other three have theirs in the local
    // record under the name of the exchange.
    std::map<std::string, std::string> first{{"data", data->data().flight()->rid}};  // The id of each one's request.
    for (const char* exchange : {"powerups", "hearts", "achieves"}) {
        first[exchange] = data->misc().value(exchange)["flight"]["rid"].text().value_or("");
    }
    posted();

    restart();  // Then the game goes on as another player.
    std::optional<std::string> error;
    data->qapi("teamChat", {{"msg", "hi"}}, owner, [&error](const umbo::Reply& reply) { error = reply.error(); });
    for (const Kind& kind : kinds) kind.later(*data);  // Never in a request, and his all the same.
    held.clear();
    logInAs("8");
    const auto posts = sent();
    for (const Kind& kind : kinds) {
        // An empty id and no parameters mark a request that only asks. One with parameters would
        // carry the former player's changes to the new one's account.
        EXPECT_THAT(posts, Contains(Pair(kind.method, ""))) << "the new player's records are asked for";
        EXPECT_THAT(posts, Not(Contains(testing::Key(StartsWith(std::string{kind.method} + "?"))))) << kind.method;
        EXPECT_TRUE(system.logged(std::string{"unsent:kept for another player\t"} + kind.method)) << kind.method;
    }
    EXPECT_THAT(posts, Not(Contains(testing::Key(StartsWith("teamChat")))));
    EXPECT_EQ(error, "disconnected");
    for (const char* exchange : {"data", "powerups", "hearts", "achieves"}) {
        EXPECT_TRUE(system.logged(std::string{"flight:kept for another player\t"} + exchange)) << exchange;
        ASSERT_FALSE(first[exchange].empty()) << exchange;
        EXPECT_THAT(posts, Not(Contains(Pair(testing::_, first[exchange])))) << exchange;
    }

    data->srv().disconnect();
    logInAs("7");
    const auto again = sent();
    for (const Kind& kind : kinds) {
        const std::string exchange = kind.method;
        // Exactly one: none would mean a lost flight, and two a flight that was kept in two
        // places. The later change is held to the same count below, under an id of its own.
        EXPECT_EQ(std::ranges::count(again, first[exchange], &std::pair<std::string, std::string>::second), 1)
            << exchange << " goes again as his, with its id";
        const auto later =
            std::ranges::find(again, exchange + "?" + kind.sentLater, &std::pair<std::string, std::string>::first);
        ASSERT_NE(later, again.end()) << exchange << "'s later change goes as his";
        EXPECT_EQ(std::ranges::count(again, later->first, &std::pair<std::string, std::string>::first), 1);
        EXPECT_FALSE(later->second.empty());
        EXPECT_NE(later->second, first[exchange]);
    }
}

// Records the files after each write of a switch from player 7 to 8, then starts a game from each
// of these states, as if it had been killed there. In each case the 5 gold must go out once when
// player 7 returns: zero posts would mean a change lost between two writes, two a change that was
// moved but not removed.
TEST_F(RequestIds, AKillAtAnyWriteOfASwitchKeepsTheFormerPlayersUnsentChangeOnce) {
    logIn();
    restart();
    data->inc(udata::gold, 5);  // Never in a request.
    data->save();

    std::vector<MemoryFiles> states{files.memory};  // The files after each write of the switch.
    files.afterWrite = [&] {
        // Writes that leave the files as they were add no state, which spares a replay of the same
        // case.
        if (files.memory != states.back()) states.push_back(files.memory);
    };
    logInAs("8");
    // Taken off before the replays, whose own writes would otherwise add to the list that the loop
    // walks.
    files.afterWrite = {};
    ASSERT_GT(states.size(), 2);

    for (std::size_t write = 0; write < states.size(); ++write) {
        files.memory = states[write];
        restart();
        logInAs("8");
        data->srv().disconnect();
        // Drops the posts of player 8's login, so that only those of player 7's return are
        // counted.
        posted();
        logInAs("7");
        const auto posts = sent();
        EXPECT_EQ(std::ranges::count(posts, "data?gold=5", &std::pair<std::string, std::string>::first), 1)
            << "killed at write " << write + 1;
    }
}

TEST_F(RequestIds, AnAnswerThatComesAfterASwitchOfPlayerChangesNothingOfTheNewOnesRecords) {
    logIn();
    held = {"data"};
    data->inc(udata::gold, 50);
    data->syncData();
    settle();
    data->srv().disconnect();  // The game goes on as another player while the exchange is out.
    logInAs("8");
    posted();

    // Set before answer(), which lifts the hold and lets the new player's own request through. The
    // two replies differ in both fields, so 300 and 9 show whose records were kept.
    replies["data"] = R"({"gold": 300, "level": 9})";
    answer("data", R"({"gold": 23213, "level": 48})");  // The former player's, late.
    EXPECT_EQ(data->get(udata::gold), 300);
    EXPECT_EQ(data->get(udata::level), 9);
    EXPECT_THAT(posted(), Contains(StartsWith("data"))) << "the new player's records are asked for";
}

TEST_F(RequestIds, FilesWithoutFlightsLoadAndTheirChangesLeaveWithIds) {
    // Written under the hub that the fixture has already built, so only the restart below loads
    // them. The 90 gold expected then is the set 100 plus the inc of -10, and the delta of -10 is
    // what still has to be sent.
    device.dataSave(R"({"set": {"gold": 100}, "inc": {"gold": -10}, "delta": {"gold": -10}})", "udata.orv");
    device.dataSave(R"({"uid": "7", "powerups": {"values": {"b1": 2}, "delta": {"b1": 2}},
                        "hearts": {"v": 4, "max": 5, "t": 600, "delta": -1}, "achieves": {"stats": {"plays": 1}},
                        "outbox": {"1": {"method": "setLevels", "params": {"loc": 1}}}})",
                    "ulocal.orv");
    restart();
    EXPECT_EQ(data->get(udata::gold), 90);
    data->start();
    settle();

    const auto posts = sent();
    for (const char* post : {"data?gold=-10", "powerups?b1=2", "hearts?inc=-1&max=4", "achieves?stats[plays]=1"}) {
        EXPECT_THAT(posts, Contains(Pair(post, Not(IsEmpty()))));
    }
    // The id is given when a request is made, not when it leaves, so this entry from the files
    // goes without one.
    EXPECT_THAT(posts, Contains(Pair("setLevels?loc=1", ""))) << "kept before ids, sent as it was";
}

}  // namespace
}  // namespace tilepop
