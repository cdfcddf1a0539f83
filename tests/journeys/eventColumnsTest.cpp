/*
 * Feeds canned cPing replies to the home page's tournament icons and moves the clock to see them
 * count down, close and be replaced. The fixture's list() only prepares a reply; a home event, a
 * refresh or the passing of the reply's "next" time makes the game fetch it. The last test checks
 * the countdown's text by itself.
 */
#include "scenes/home/eventColumns.hpp"

#include "menuVisitor.hpp"

#include <fmt/core.h>

namespace tilepop {
namespace {

class Tournaments : public testing::Test {
protected:
    /// One tournament, which closes in 100 seconds and is finished in 200.
    void list(const std::string& cid, const std::string& me) {
        const EpochSeconds now = player.data.now();
        // Doubled braces are literal ones for fmt. The rank goes in as raw JSON, so "{}" means a
        // player without one.
        player.replies["cPing"] = fmt::format(
            R"({{"next": {}, "list": {{"star": {{"cid": "{}", "status": "open", "close": {}, "finish": {}, "me": {}}}}}}})",
            now + 300, cid, now + 100, now + 200, me);
    }

    MenuVisitor player{{.online = true}};
};

TEST_F(Tournaments, AnIconCountsDownMovesOnWithTheClockAndIsAskedForAgain) {
    list("a", R"({"rank": 0.5, "n": 17})");
    player.engine.events.send(HomeEvent{});
    EXPECT_TRUE(player.waitFor("17", 1s));
    EXPECT_TRUE(player.waitFor("01:35", 6s));
    // The first shift passes the closing time at 100 seconds, the second the finish at 200.
    for (const char* status : {"ch.status.closed", "ch.status.finished"}) {
        player.clock.shift(100);
        EXPECT_TRUE(player.waitFor(player.text(status), 2s)) << status;
    }

    // This shift passes "next" at 300, so the list is due again. The new one is made after it, as
    // its times count from the shifted clock.
    player.clock.shift(100);
    list("b", "{}");
    player.wait(2s);
    EXPECT_FALSE(player.sees("17"));
    player.pick("events/star.png");
    EXPECT_TRUE(player.reads("ch.n.star")) << "without a rank, the tournament is explained";
    player.key(Key::back);

    player.data.srv().disconnect();
    EXPECT_FALSE(player.sees("events/star.png"));
}

TEST_F(Tournaments, OnlyOneThatIsNewlyEnteredOpensByItself) {
    auto& columns = player.shell.topUI.group.add<EventColumns>(player.shell);
    bool opened = false;
    columns.onOpenBoard = [&opened](TourButton&) { opened = true; };

    // Entering "a" opens the board once; a changed rank in "a" does not, while "b" opens it as
    // another tournament. The exchange below clears the flag for the next row.
    const struct {
        const char* cid;
        const char* me;
        bool opens;
    } pings[] = {{"a", "{}", false},
                 {"a", R"({"rank": 1, "n": 9})", true},
                 {"a", R"({"rank": 2, "n": 4})", false},
                 {"b", R"({"rank": 2, "n": 4})", true},
                 {"c", "{}", false}};
    for (const auto& ping : pings) {
        list(ping.cid, ping.me);
        columns.refresh(true);
        player.wait(1s);
        EXPECT_EQ(std::exchange(opened, false), ping.opens) << ping.cid << ping.me;
    }
}

TEST_F(Tournaments, ALateAnswerOpensNoBoardUnderAnotherWindow) {
    list("a", "{}");
    player.engine.events.send(HomeEvent{});
    player.wait(1s);

    list("a", R"({"rank": 1, "n": 9})");
    // Held back, the reply arrives only when the level window is already open. One close must then
    // leave no window, while the 9 shows that the icon still took the update.
    player.http.hold();
    player.engine.events.send(HomeEvent{});
    player.pick("play-btn.png");
    player.http.answer("cPing", ScriptedHttp::ok(player.replies["cPing"]));
    player.pick("close-btn.png");
    EXPECT_EQ(player.shell.backKey.attached(), 0);
    EXPECT_TRUE(player.sees("9"));
}

TEST(Countdown, ShowsHoursOnlyWhenThereAreAny) {
    EXPECT_EQ(dt2hmmss(9, 10), std::nullopt);
    EXPECT_EQ(dt2hmmss(59, 0), "00:59");
    EXPECT_EQ(dt2hmmss(3600, 0), "1:00:00");
    // 90061 seconds are 25 hours, 1 minute and 1 second: hours run on past a day.
    EXPECT_EQ(dt2hmmss(90061, 0), "25:01:01");
}

}  // namespace
}  // namespace tilepop
