/*
 * Sends forms with a `rid` parameter to a running server and checks that a repeat gets the stored
 * answer instead of taking effect again. Players come from the fixture and speak to the server
 * over HTTP. What HTTP does not show, such as the rows of the `requests` table, is read or changed
 * in SQL by whileStopped(), which takes the server down and brings it back on the same port. The
 * tests cover what an id is bound to, how long and how many answers are kept, and that a refused
 * or failed request leaves its id free.
 */
#include "server/base/database.hpp"
#include "server/serverFixture.hpp"

#include <fmt/format.h>

namespace tilepop::server {
namespace {

class RequestIds : public ServerTest {
protected:
    /// The database may be opened by one process at a time.
    void whileStopped(const std::function<void(Database&)>& work) {
        // Destroying the server releases the database file. Callers made earlier remain usable
        // afterwards, since restart() keeps the port and the logins are still accepted.
        server.reset();
        {
            // The inner block ends the life of this Database before restart() lets the server open
            // the same file.
            Database database{data.path()};
            database.transact([&] { work(database); });
        }
        restart();
    }

    /// Whether a request with that id, which adds a piece of gold, is applied.
    static bool isApplied(const Caller& caller, const std::string& id) {
        // Compares the player's data before and after the request. The probe has a cost: when it
        // is applied, the player has one more gold and the id is taken. False covers a refusal as
        // well as a repeat, since both leave the data as it was.
        const Json before = caller("data");
        caller("data", "gold=1&rid=" + id);
        return caller("data") != before;
    }
};

TEST_F(RequestIds, EachMethodWithAnEffectIsAppliedOnceHoweverOftenItIsSent) {
    const Caller owner = player("owner", 10);
    const Caller helper = player("helper", 5);
    // The first team of a fresh database gets the id 1, which `join` and the cases rely on. The
    // owner asks for help here so that the `send` case finds an open request.
    ASSERT_EQ(owner.outcome("teamCreate", "name=Poppers&level=1&picture=1"), "ok");
    ASSERT_EQ(helper.outcome("teamJoin", "team=1"), "ok");
    owner("teamHelp", "ask=1");
    // Read while the tournament is still open, because the last case needs its `cid` and `finish`
    // after the clock has moved.
    const Json tournament = owner("cPing")["list"]["star"];

    const auto join = [](const Caller& caller) { caller("teamJoin", "team=1"); };
    const struct {
        const char* method;
        std::string form;
        std::function<void(const Caller&)> prepare;
        // Takes the sender's id as its one parameter and selects a single column, which is the
        // value compared with `left`.
        Database::Sql rows;  ///< Of the player who sent it.
        // A player starts with 100 gold, so one `gold=5` leaves 105 where two would leave 110.
        // Likewise one `b1=3` leaves 3 boosters and two would leave 6.
        Json left;           ///< By one delivery.
    } cases[] = {
        {"data", "gold=5", {}, "SELECT gold FROM players WHERE id = ?", 105},
        {"powerups", "b1=3", {}, "SELECT sum(amount) FROM boosters WHERE player = ?", 3},
        {"hearts", "inc=-1&max=4", {}, "SELECT hearts FROM players WHERE id = ?", 4},
        {"achieves", "stats[plays]=1", {}, "SELECT sum(value) FROM statistics WHERE player = ?", 1},
        {"achieves", "claim=plays:1", [](const Caller& caller) { caller("achieves", "stats[plays]=2"); },
         "SELECT sum(tiers) FROM claimedTiers WHERE player = ?", 1},
        {"setLevels", "loc=1&1[score]=5&1[stars]=1",
         [](const Caller& caller) { caller("teamCreate", "name=Winners&level=1&picture=1"); },
         "SELECT wins FROM teams WHERE owner = ?", 1},
        {"incLevelCount", "loc=1&level=2", {}, "SELECT sum(starts) FROM results WHERE player = ?", 1},
        {"cData", "stats[star]=3", {}, "SELECT sum(value) FROM entrants WHERE player = ?", 3},
        {"setName", "name=Ann", {}, "SELECT name FROM players WHERE id = ?", "Ann"},
        {"teamCreate", "name=Solo&level=1&picture=1", {}, "SELECT count(*) FROM teams WHERE owner = ?", 1},
        {"teamChat", "msg=Hi", join, "SELECT count(*) FROM messages WHERE player = ?", 1},
        {"teamHelp", "ask=1", join, "SELECT asked FROM members WHERE player = ?", start},
        {"teamHelp", "send=" + owner.uid, join, "SELECT helps FROM members WHERE player = ?", 1},
        {"teamHelp", "claim=" + helper.uid,
         [&](const Caller& caller) {
             // A claim needs a help that waits for the caller, so the caller joins, asks and is
             // then helped by somebody of the same team, in that order.
             join(caller);
             caller("teamHelp", "ask=1");
             helper("teamHelp", "send=" + caller.uid);
         },
         "SELECT count(*) FROM helps WHERE player = ? AND claimed", 1},
        {"order",
         "src=none&pack=multi.1&oid=sale",
         {},
         "SELECT unlimitedUntil FROM players WHERE id = ?",
         start + 3600},
        // The last, for it ends the tournament.
        {"cFix", "fix=" + tournament["cid"].dump(),
         [&](const Caller& caller) {
             // The score has to be entered before the clock moves, as a tournament takes no more
             // scores once it has closed, and a prize can be claimed only from `finish` on.
             caller("cData", "stats[star]=3");
             server->setNow(tournament["finish"]);
         },
         "SELECT sum(claimed) FROM entrants WHERE player = ?", 1},
    };

    // Filled in the order of `cases`, so that senders[i] is the player whose row cases[i] looks
    // up.
    std::vector<Id> senders;
    for (const auto& call : cases) {
        // The parentheses matter: `"?" + call.form` makes a std::string first, while two plain
        // character pointers could not be added.
        SCOPED_TRACE(call.method + ("?" + call.form));
        // A new device name gives a new player, whose counts start afresh. Level 5 is above the
        // level 3 that the fixture's config asks for teams.
        const Caller caller = player(fmt::format("sender {}", senders.size()), 5);
        senders.push_back(std::stoll(caller.uid));
        // A case without preparation holds an empty std::function, which would throw if called.
        if (call.prepare) call.prepare(caller);
        // Each sender has its own ids, so all of them may use the same one.
        const Json answer = caller(call.method, call.form + "&rid=1");
        // Two refusals would be equal too, so the comparison below means something only after a
        // success.
        ASSERT_FALSE(answer.contains("error")) << answer;
        EXPECT_EQ(caller(call.method, call.form + "&rid=1"), answer);
    }

    std::vector<Json> left;
    whileStopped([&](Database& database) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            // A query without a result becomes null, which fails the comparison below with the
            // case's name, where begin() of an empty row could not be read.
            const Json row = database.row(cases[i].rows, {senders[i]});
            left.push_back(row.empty() ? Json{} : row.begin().value());
        }
    });
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(left[i], cases[i].left) << cases[i].method << "?" << cases[i].form;
    }
}

TEST_F(RequestIds, ARepeatIsAnsweredAsBeforeOnlyForItsPlayerAndItsMethod) {
    const Caller ann = player("ann");
    const Caller bob = player("bob");
    // 64 characters long: eight that mix letters, digits and punctuation, then 56 times x. An id
    // like this is accepted.
    const std::string id = "&rid=Az09._:-" + std::string(56, 'x');
    const Json first = ann("data", "gold=5" + id);
    EXPECT_EQ(ann("setName", "name=Ann&rid=name-1")["name"], "Ann");
    ann("setName", "name=Annie&rid=name-2");
    // Brings the gold to 100 + 5 + 7 = 112, so the stored answer with 105 differs from the present
    // state when it is repeated.
    ann("data", "gold=7&rid=later");

    EXPECT_EQ(ann("data", "gold=5" + id), first);
    // The old answer says Ann although the name is Annie by now. The getNames call below shows
    // that the repeat did not set the name back.
    EXPECT_EQ(ann("setName", "name=Ann&rid=name-1"), Json({{"name", "Ann"}}));
    // An id that was used for `data` is refused for another method, and the empty `powerups` below
    // shows that no booster was added.
    EXPECT_EQ(ann.outcome("powerups", "b1=3" + id), "invalid");
    // Ids belong to a player: the same one is new for bob, whose own 100 gold become 105.
    EXPECT_EQ(bob("data", "gold=5" + id)["gold"], 105);
    // 112 + 1, so the repeat of `gold=5` above added nothing.
    EXPECT_EQ(ann("data", "gold=1")["gold"], 113);
    EXPECT_EQ(ann("data", "gold=1")["gold"], 114) << "without an id, as before";
    EXPECT_EQ(ann("powerups"), Json::object());
    EXPECT_EQ(ann("getNames", "list=" + ann.uid)[ann.uid], "Annie");
    // %2F is an encoded slash. Logging in works in spite of it, so `connect` does not check the
    // id.
    EXPECT_TRUE(Caller{server->address()}.connect("api=device&key=ann&rid=%2F").contains("token"));
}

TEST_F(RequestIds, APlayersAnswersAreKeptForThirtyDaysAndTheNewestThousand) {
    constexpr EpochSeconds month = EpochSeconds{30} * 24 * 3600;
    Caller ann = player("ann");
    ASSERT_TRUE(isApplied(ann, "first"));

    server->setNow(start + month - 1);
    // One second before the first answer is thirty days old, so its repeat is still recognised
    // below.
    ASSERT_TRUE(isApplied(ann, "second"));
    EXPECT_FALSE(isApplied(ann, "first"));
    server->setNow(start + month);
    ann = player("ann");  // for the token has expired
    const Caller bob = player("bob");
    ASSERT_TRUE(isApplied(ann, "third"));
    EXPECT_TRUE(isApplied(ann, "first")) << "a month old";

    ASSERT_TRUE(isApplied(bob, "bob"));
    // These are 997 ids. With "second", "third" and the renewed "first" they make exactly 1000
    // kept answers, of which "second" is the oldest.
    for (int i = 3; i < 1000; ++i) ann("data", fmt::format("gold=1&rid={}", i));
    EXPECT_FALSE(isApplied(ann, "second")) << "the thousandth";
    // The 1001st answer pushes out "second". That "second" was repeated just before did not renew
    // its place.
    ASSERT_TRUE(isApplied(ann, "1000"));
    EXPECT_TRUE(isApplied(ann, "second"));
    // Applying "second" anew pushed out one more, which was "third". "first" came after it and is
    // still kept.
    EXPECT_FALSE(isApplied(ann, "first"));
    EXPECT_FALSE(isApplied(bob, "bob")) << "the others' are not counted";
}

TEST_F(RequestIds, AMethodWithoutAnEffectKeepsNoAnswer) {
    const Caller ann = player("ann", 10);
    ASSERT_EQ(ann.outcome("teamCreate", "name=Poppers&level=1&picture=1"), "ok");
    // The team made above has the id 1, so the calls that name a team have something to answer.
    const std::pair<const char*, std::string> calls[] = {
        {"config", "id=config"},
        {"configs", "config=0"},
        {"status", ""},
        {"getNames", "list=" + ann.uid},
        {"teamNames", "list=1"},
        {"getLevelRate", "loc=1&level=1&score=5"},
        {"getFriendsLevels", "loc=1&level=1"},
        {"offers", ""},
        {"cPing", ""},
        {"cList", "t=star"},
        {"cFin", "t=star"},
        {"tourList", ""},
        {"teamData", "chat=1"},
        {"teamInfo", "id=1"},
        {"teamSearch", "name=pop"},
        {"teamTop", ""},
    };
    for (const auto& [method, form] : calls) {
        SCOPED_TRACE(method);
        const std::string id = std::string{"&rid="} + method;
        const Json answer = ann(method, form + id);
        ASSERT_FALSE(answer.contains("error")) << answer;
        EXPECT_FALSE(ann(method, form + "&rid=%2F").contains("error")) << "a malformed id is not looked at";
        // Had the call stored an answer under this id, `data` would be refused as another method
        // with a used id, and isApplied() would return false.
        EXPECT_TRUE(isApplied(ann, method)) << "the id is still free";
    }
}

TEST_F(RequestIds, APlayersAnswersAreBoundedBySize) {
    const Caller ann = player("ann", 10);
    ASSERT_EQ(ann.outcome("teamCreate", "name=Poppers&level=1&picture=1"), "ok");
    // Each answer holds the last 50 of them.
    const std::string message = "msg=" + std::string(140, 'm');
    for (int i = 0; i < 50; ++i) ann("teamChat", message);
    // An answer carries at least 50 * 140 = 7000 characters of messages, so 150 answers come to
    // 1,050,000 or more and cannot fit in 1024 * 1024 = 1,048,576.
    for (int i = 0; i < 150; ++i) ASSERT_EQ(ann.outcome("teamChat", fmt::format("{}&rid=chat{}", message, i)), "ok");
    // The refusal shows that the id is still known as one of `teamChat`. A forgotten id would be
    // applied, as chat0 is next.
    EXPECT_EQ(ann.outcome("data", "gold=1&rid=chat149"), "invalid") << "the newest is kept";
    EXPECT_TRUE(isApplied(ann, "chat0"));

    Json kept;
    whileStopped([&](Database& database) {
        kept = database.row(
            "SELECT count(*) AS count, sum(length(answer)) AS size, max(length(answer)) AS largest "
            "FROM requests WHERE player = ?",
            {std::stoll(ann.uid)});
    });
    EXPECT_LE(kept["size"], 1024 * 1024);
    // If the total were lower by a whole answer, one more could have stayed.
    EXPECT_GT(kept["size"].get<int>(), 1024 * 1024 - kept["largest"].get<int>()) << "no more go than must";
    EXPECT_LT(kept["count"], 150);

    // One that is too large to keep is applied only without an id, for its repeat would count again.
    std::string achievements;
    for (int i = 0; i < 1000; ++i) achievements += fmt::format(R"({}"a{}": {{"v": [10]}})", i ? ", " : "", i);
    // No restart follows, so the running server has to take up the changed document by itself.
    writeDocument("achieves", "{" + achievements + "}");
    EXPECT_EQ(ann.outcome("achieves", "stats[a1]=1&rid=large"), "invalid");
    // The progress is 1 of 10. It would be 2 if the refused request had counted.
    EXPECT_EQ(ann("achieves", "stats[a1]=1")["a1"]["next"]["v"], Json::parse("[1, 10]"));
    EXPECT_TRUE(isApplied(ann, "large"));
}

TEST_F(RequestIds, NeitherARefusalNorAFailedWriteKeepsAnythingOfTheRequest) {
    const Caller ann = player("ann", 10);
    ann("teamCreate", "name=Poppers&level=1&picture=1");
    // The first result is written before the second is found to be of a level that the server does not know yet.
    const std::string levels = "loc=2&1[score]=5&1[stars]=1&4[score]=5&4[stars]=1&rid=levels";
    // Episode 2 has three layouts so far, so level 4 is unknown and the whole request is refused.
    EXPECT_EQ(ann.outcome("setLevels", levels), "invalid");
    writeDocument("layouts", R"({"1": [{}, {}], "2": [{}, {}, {}, {}]})");
    // The same id succeeds once the fourth layout exists, so the refusal did not use it up. The
    // next line is a plain repeat.
    EXPECT_EQ(ann.outcome("setLevels", levels), "ok");
    EXPECT_EQ(ann.outcome("setLevels", levels), "ok");
    // One win for level 1 and one for level 4. Neither the refused request nor the repeat adds to
    // them.
    EXPECT_EQ(ann("teamData")["team"]["wins"], 2);

    whileStopped([](Database& database) {
        // The trigger makes storing the answer fail for this one id. It is part of the database
        // and so outlives the restart.
        database.run(R"(
            CREATE TRIGGER diskFull BEFORE INSERT ON requests WHEN new.rid = 'doomed' BEGIN
                SELECT raise(ABORT, 'the disk is full');
            END)");
    });
    EXPECT_EQ(ann.outcome("data", "gold=5&rid=doomed"), "500");
    // The gold is still 100: the effect is undone when its answer cannot be stored.
    EXPECT_EQ(ann("data")["gold"], 100);
}

TEST_F(RequestIds, AnOlderDatabaseGainsTheAnswersAndKeepsThemOverARestart) {
    // Leaves a database without the table, which the server has to create when whileStopped()
    // starts it again.
    whileStopped([](Database& database) { database.run("DROP TABLE requests"); });
    const Caller ann = player("ann");
    const Json first = ann("data", "gold=5&rid=1");
    // The repeat below can be answered only from the file, as the server that gave the first
    // answer is gone.
    restart();
    EXPECT_EQ(ann("data", "gold=5&rid=1"), first);
    EXPECT_EQ(ann("data")["gold"], 105);
}

}  // namespace
}  // namespace tilepop::server
