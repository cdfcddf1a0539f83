/*
 * Sends a player's changes as form fields and compares the JSON that comes back, which pins down
 * how the server merges them with what it holds. Balances take increments, levels keep their
 * maximum, hearts also depend on the clock, and statistics combine each in its own way. Most
 * expected values build on the calls before them, so the order within a test matters.
 */
#include "server/serverFixture.hpp"

namespace tilepop::server {
namespace {

using Player = ServerTest;

TEST_F(Player, IncrementsAddUpLevelsOnlyGrowAndNoBalanceGoesBelowZero) {
    const Caller ann = player("ann");
    // A new account has 100 gold, so this makes 150 and the -30 below, its minus sent as %2D,
    // leaves 120. Level 4 cannot lower 9, while power is simply replaced, even by 0.
    ann("data", "gold=50&level=9&hero=2&power=3&changes=1&chest=1");
    EXPECT_EQ(ann("data", "gold=%2D30&level=4&power=0"),
              R"({"gold": 120, "level": 9, "hero": 2, "power": 0, "changes": 1})"_json);
    EXPECT_EQ(ann("data", "gold=-500")["gold"], 0);
    // The values out of range are handled one by one: the level stays 9, hero and power become 0,
    // and the 7 gold still counts.
    EXPECT_EQ(ann("data", "gold=7&level=0&hero=-1&power=-1"),
              R"({"gold": 7, "level": 9, "hero": 0, "power": 0, "changes": 1})"_json)
        << "a damaged save must not hold up the gold";

    EXPECT_EQ(ann("powerups"), Json::object());
    // An unknown b99 is dropped without an error, and b4 stops at 0.
    EXPECT_EQ(ann("powerups", "b1=3&b4=-1&b99=5"), R"({"b1": 3, "b4": 0})"_json);
    EXPECT_EQ(ann("powerups", "b1=-4&b4=2"), R"({"b1": 0, "b4": 2})"_json);
}

// A heart returns every 600 seconds while fewer than 5 are left. The form's inc is added after the
// refills that are due, and max then caps the result. At 1400 the refill of 1300 has made 3 into
// 4; inc=1 would make 5, but max=4 shows that the game had counted the same heart. At 9000 the
// hearts are full again, so 5 + 2 is cut to 3 and a new wait begins, ending at 9600.
TEST_F(Player, HeartsRefillOnceWhicheverSideCountsTheRefill) {
    const struct {
        EpochSeconds at;
        const char* form;
        int hearts;
        std::optional<EpochSeconds> next;
    } steps[] = {
        {0, "", 5, {}},
        {100, "inc=-3&max=2", 2, 700},
        {699, "", 2, 700},
        {700, "", 3, 1300},
        {1400, "inc=1&max=4", 4, 1900},  // The game saw the same refill.
        {1500, "inc=-9&max=-5", 0, 1900},
        {1600, "inc=1&max=1", 1, 1900},
        {9000, "inc=2&max=3", 3, 9600},  // Offline it refilled four and spent two.
        {9100, "inc=4&max=7", 5, {}},
    };
    const Caller ann = player("ann");
    for (const auto& step : steps) {
        SCOPED_TRACE(step.at);
        server->setNow(start + step.at);
        const Json record = ann("hearts", step.form);
        EXPECT_EQ(record["v"], step.hearts);
        // With full hearts the record has no next, so the fallback gives a difference of 0, which
        // equals the empty optional's.
        EXPECT_EQ(record.value("next", start) - start, step.next.value_or(0));
    }
}

TEST_F(Player, AnOrderGrantsUnlimitedHeartsOnceAndCreditsNothingElse) {
    const Caller ann = player("ann");
    const std::string order = "src=none&pack=multi.1&receipt=" + std::string(20'000, 'r') + "&oid=";
    EXPECT_EQ(ann.outcome("order", order + "a"), "ok");
    EXPECT_EQ(ann.outcome("order", order + "a"), "duplicate");
    // An order's id counts for all players, so bob cannot use ann's again.
    EXPECT_EQ(player("bob").outcome("order", order + "a"), "duplicate");
    EXPECT_EQ(ann.outcome("order", order + "b"), "ok");
    EXPECT_EQ(ann("data")["gold"], 100);

    const Json unlimited = ann("hearts", "inc=-1&max=4");
    EXPECT_EQ(unlimited["v"], 5);
    EXPECT_EQ(unlimited["t"], 1);
    EXPECT_EQ(unlimited["expire"], start + 7200);

    // At the very second of expiry the period is over, and the same call now costs a heart: 5 - 1
    // = 4.
    server->setNow(start + 7200);
    const Json limited = ann("hearts", "inc=-1&max=4");
    EXPECT_EQ(limited["v"], 4);
    EXPECT_EQ(limited["t"], 600);
    EXPECT_FALSE(limited.contains("expire"));
}

TEST_F(Player, ADocumentsVersionRisesOnlyWithItsContent) {
    const Caller ann = player("ann");
    EXPECT_EQ(ann("configs", "ads=0&config=1"), Json::object());
    writeDocument("ads", R"({"a": 1})");
    EXPECT_EQ(ann("configs", "ads=0&config=1"), R"({"ads": {"v": 1, "data": {"a": 1}}})"_json);

    // A document cut off in the middle is not served: the last good one stays, and the next good
    // one gets version 2, so the broken text used up no number.
    writeDocument("ads", R"({"a)");
    EXPECT_EQ(ann("config", "id=ads&v=0"), R"({"v": 1, "data": {"a": 1}})"_json);
    writeDocument("ads", R"({"a": 22})");
    EXPECT_EQ(ann("config", "id=ads&v=1"), R"({"v": 2, "data": {"a": 22}})"_json);

    restart();
    // The version outlives the restart, and a client that already has it gets no data.
    EXPECT_EQ(ann("config", "id=ads&v=2"), R"({"v": 2})"_json);
}

TEST_F(Player, StatisticsCombineByTheirMethodAndTiersAreClaimedOnceInOrder) {
    const Caller ann = player("ann");
    ann("achieves", "stats[plays]=4&stats[loc]=2&stats[fewest]=9");
    // Plays add up to 4 + 2 = 6, loc keeps the larger 2 and fewest the smaller 7.
    const Json items = ann("achieves", "stats[plays]=2&stats[loc]=1&stats[fewest]=7");
    EXPECT_EQ(items["veteran"]["next"], R"({"i": 1, "v": [6, 100], "r": {"chest": 1}, "vid": "plays"})"_json);
    EXPECT_EQ(items["loc"]["next"]["v"][0], 2);
    EXPECT_EQ(items["fewest"]["next"]["v"][0], 7);
    EXPECT_EQ(items["plays"], R"({"i": 0, "n": 2, "claim": {"i": 1, "v": 2, "r": {"gold": 20, "heart": 1}}})"_json);

    // Six plays have reached both tiers, yet the second cannot be claimed before the first.
    EXPECT_EQ(ann.outcome("achieves", "claim=plays:2"), "invalid");
    EXPECT_EQ(ann("achieves", "claim=plays:1")["reward"]["gold"], 20);
    EXPECT_EQ(ann.outcome("achieves", "claim=plays:1"), "invalid");
    EXPECT_EQ(ann("achieves", "claim=plays:2")["item"], R"({"i": 2, "n": 2})"_json);
    // The claim reported 20 gold but did not add it; crediting it is left to the caller.
    EXPECT_EQ(ann("data", "level=8")["gold"], 100);

    ann("devReset", "ach=true");
    EXPECT_EQ(ann("achieves")["plays"]["next"]["v"], Json({0, 2}));
    EXPECT_EQ(ann("data")["level"], 8);
    ann("devReset", "level=true");
    EXPECT_EQ(ann("data")["level"], 1);
}

TEST_F(Player, ARateComparesWithTheOthersBestResults) {
    const Caller ann = player("ann");
    const auto rate = [&](int score) {
        return ann("getLevelRate", "loc=2&level=3&score=" + std::to_string(score))["rate"];
    };
    ann("setLevels", "loc=2&3[score]=10&3[stars]=1");
    EXPECT_EQ(rate(500), 0);

    player("bob")("setLevels", "loc=2&3[score]=900&3[stars]=3");
    player("bob")("setLevels", "loc=2&3[score]=50&3[stars]=0");
    player("cat")("setLevels", "loc=2&3[score]=200&3[stars]=1");
    // A counted attempt without a result must not enter the comparison.
    EXPECT_EQ(player("still playing").outcome("incLevelCount", "loc=2&level=3"), "ok");
    EXPECT_EQ(rate(200), 0);
    // Bob's best stays 900 despite his later 50, and cat has 200, so 500 beats one of two. A tie
    // does not count as beaten, hence 0 for 200, and ann's own 10 is left out.
    EXPECT_EQ(rate(500), 0.5);
    EXPECT_EQ(rate(901), 1);
    player("bob")("devReset", "level=true");
    EXPECT_EQ(rate(500), 1);
}

TEST_F(Player, NamesAndTheStarsOfFriendsAreFoundById) {
    const Caller ann = player("ann");
    Caller bob = player("bob");
    bob.connect(socialLogin(1002));
    EXPECT_EQ(bob("setName", "name=%D0%91%D0%BE%D0%B1+%27%3B--")["name"], "Боб ';--");
    // Ann has set no name and 999 is nobody, so both are missing from the answer instead of
    // failing it.
    EXPECT_EQ(ann("getNames", "list=" + ann.uid + "," + bob.uid + ",999"), Json({{bob.uid, "Боб ';--"}}));

    bob("setLevels", "loc=1&2[score]=900&2[stars]=2");
    player("stranger")("setLevels", "loc=1&2[score]=900&2[stars]=3");
    EXPECT_EQ(ann("friends", "src=fb&list=1002,1003"), Json({{"1002", std::stoi(bob.uid)}}));
    EXPECT_EQ(ann("getFriendsLevels", "loc=1&level=2")["data"], Json({{bob.uid, {{"stars", 2}}}}));
}

}  // namespace
}  // namespace tilepop::server
