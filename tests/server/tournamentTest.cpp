/*
 * Checks the schedule of tournaments by itself and then follows tournaments on a server whose
 * clock the test moves. Scores enter by `cData`, boards are read by `cList` and `cFin`, and prizes
 * are claimed by `cFix`. The times come from the server's own `close` and `finish`, so the order
 * of the setNow() calls carries the tests.
 */
#include "server/api/schedule.hpp"
#include "server/serverFixture.hpp"

#include <set>

namespace tilepop::server {
namespace {

using Tournaments = ServerTest;

TEST(Schedule, NoTwoLiveTournamentsShareATypeOrAnId) {
    // Steps of about eleven hours over some 35 days, which gives 75 moments.
    for (EpochSeconds now = 1'700'000'000; now < 1'703'000'000; now += 40'000) {
        std::set<std::string_view> types;
        std::set<std::int64_t> ids;
        for (const Tournament& tournament : tournamentsAt(now)) {
            // insert() reports false in `second` when the value is already there.
            EXPECT_TRUE(types.insert(tournament.type).second);
            EXPECT_TRUE(ids.insert(tournament.id).second);
        }
    }
}

TEST_F(Tournaments, OneOpensClosesFinishesAndExpiresByTheClock) {
    const Caller ann = player("ann");
    const Caller bob = player("bob");
    const Json entry = ann("cPing")["list"]["star"];
    EXPECT_EQ(entry["status"], "open");
    EXPECT_FALSE(entry["me"].contains("rank"));
    EXPECT_EQ(ann("cList", "t=star")["list"], Json::array());

    bob("cData", "stats[star]=3&stats[cubes4]=40");
    ann("cData", "stats[star]=1");
    // ann reaches 1 + 2 = 3 one second after bob had his 3, which decides the tie.
    server->setNow(start + 1);
    ann("cData", "stats[star]=2");
    EXPECT_EQ(ann("cPing")["list"]["star"]["me"]["rank"], 2) << "a tie goes to who was first";
    EXPECT_EQ(bob("cList", "t=c4")["list"][0]["value"], 40);
    EXPECT_EQ(ann("tourList")["list"][1]["score"], 3);

    const std::string fix = "fix=" + entry["cid"].dump();
    server->setNow(entry["close"]);
    // Scores sent from `close` on are not taken, and prizes are not paid before `finish`.
    ann("cData", "stats[star]=3");
    EXPECT_EQ(ann("cList", "t=star")["status"], "closed");
    EXPECT_LE(ann("cPing")["next"], entry["finish"]);
    EXPECT_EQ(bob.outcome("cFix", fix), "invalid");

    server->setNow(entry["finish"]);
    const Json board = bob("cFin", "t=star");
    EXPECT_EQ(board["status"], "finished");
    EXPECT_EQ(board["list"][0]["uid"].dump(), bob.uid);
    EXPECT_EQ(player("outsider").outcome("cFix", fix), "invalid");
    EXPECT_EQ(bob("cFix", "fix=" + board["me"]["fix"].get<std::string>())["reward"], board["list"][0]["prize"]);
    // A prize is paid once. After that the tournament leaves bob's list, while ann, who has not
    // claimed, still sees it.
    EXPECT_EQ(bob.outcome("cFix", fix), "invalid");
    EXPECT_FALSE(bob("cPing")["list"].contains("star"));
    EXPECT_EQ(ann("cPing")["list"]["star"]["status"], "finished");

    // Moves on to the end of a tournament that was live at the old finish. By then the earlier one
    // can no longer be claimed.
    server->setNow(tournamentsAt(entry["finish"]).front().finish);
    EXPECT_EQ(ann.outcome("cFix", fix), "expired");
    EXPECT_EQ(ann.outcome("cFin", "t=c4"), "expired");
}

TEST_F(Tournaments, AFullBoardIsFollowedByANewOne) {
    // The first board takes 50 players, so the 51st opens another and is alone on it.
    for (int i = 1; i <= 51; ++i) player(std::to_string(i))("cData", "stats[star]=" + std::to_string(i));
    const Json first = player("1")("cList", "t=star");
    EXPECT_EQ(first["list"].size(), 50u);
    // Logging in again with device 1 returns the same player, who has the lowest score and so the
    // last place.
    EXPECT_EQ(first["me"]["n"], 50);
    EXPECT_EQ(first["list"][49]["prize"], Json({{"gold", 10}}));
    EXPECT_EQ(player("51")("cList", "t=star")["list"].size(), 1u);
}

}  // namespace
}  // namespace tilepop::server
