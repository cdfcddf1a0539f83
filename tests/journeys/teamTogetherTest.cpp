// Two games on one real server.
#include "bot/player.hpp"
#include "core/gameplay/board.hpp"
#include "drive/level.hpp"
#include "menuVisitor.hpp"
#include "scenes/tour/windows.hpp"
#include "server/server.hpp"

namespace tilepop {
namespace {

// Both visitors talk to the one server held here. The server must be declared before them, because
// members are built in order and device() reads the server's address. They are also destroyed in
// reverse, so the players go before the server.
class TwoPlayers : public testing::Test {
protected:
    /// Each seed is a device of its own.
    VisitOptions device(std::uint64_t seed) const {
        // The game's clock starts at the same second as the server's, so time limits agree on both
        // sides until a test moves the clocks.
        return {.ulocal = R"({"team_alert": true, "rate_done": true})",
                .config = R"({"team": {"level": 0}})",
                .layout = R"({"mvs": 12, "tsk": {"1.1": 6}, "c": [3, 4, 5, 6]})",
                .online = true,
                .game = {.seed = seed, .server = server.address(), .now = start}};
    }

    // The wait lets the commit travel, since the other player sees this name only through the
    // server.
    static void introduce(MenuVisitor& player, const std::string& name, int level) {
        player.data.misc().set(ulocal::name, name);
        player.data.set(udata::level, level);
        player.data.commit();
        player.wait(1s);
    }

    /// A minute into a tournament of stars.
    static constexpr EpochSeconds start = 1'700'265'660;
    server::Server server{{.now = start}};
    MenuVisitor ann{device(1)};
    MenuVisitor bob{device(2)};
};

void say(MenuVisitor& player, const std::string& message) {
    player.pick("btn-chat.png");
    player.type(message);
    player.choose("team.chat.send");
}

// An ASSERT in a helper leaves only the helper: after a failure here the calling test runs on, so
// it needs a check of its own.
void win(MenuVisitor& player) {
    ASSERT_TRUE(drive::enterLevel(player) && drive::passIntro(player));
    bot::Player{player, *drive::boardOf(player)}.play();
    ASSERT_TRUE(player.waitFor(player.text("menu.continue"), 60s));
    player.wait(3s);
    player.choose("menu.continue");
}

TEST_F(TwoPlayers, FoundATeamChatShareHeartsAndPart) {
    introduce(ann, "Ann", 30);
    introduce(bob, "Bob", 25);

    ann.openTab("team");
    ann.pick("Create");
    // A field is found by its hint, limits included: 30 picks the name here, and 140 picks the
    // description later on.
    ann.pick(ann.text("team.edit.hint.nm", {{"n", 1}, {"m", 30}}));
    ann.type("Кошки & co");
    ann.pick("pic-1.png");
    ann.pick("info-lock-off.png");
    ann.choose("team.create");
    ASSERT_TRUE(ann.reads("team.btn.manage"));
    // With no gold left, the 1 that Ann holds later can come only from helping Bob.
    EXPECT_EQ(ann.data.get(udata::gold), 0);
    EXPECT_NE(ann.data.misc().get(ulocal::team), 0);

    bob.openTab("team");
    bob.pick("tab-search.png");
    bob.pick("info-input.png");
    // Lower case and part of the name are enough: "кошки" has to find "Кошки & co".
    bob.type("кошки");
    bob.key(Key::enter);
    bob.choose("team.btn.info");
    // Ann's tap on the open lock closed the team, so joining only files a request that she must
    // accept.
    EXPECT_TRUE(bob.waitFor("info-lock-on.png"));
    bob.choose("team.btn.join");
    EXPECT_TRUE(bob.reads("team.status.requested.c"));
    bob.choose("menu.ok");

    ann.choose("team.btn.manage");
    ann.pick("Review");
    EXPECT_TRUE(ann.waitFor("Bob"));
    ann.pick("btn-plus.png");
    ann.choose("menu.yes");
    EXPECT_FALSE(ann.sees("Bob"));
    ann.pick("close-btn.png");
    EXPECT_TRUE(ann.sees(ann.text("team.requests", {{"n", 0}})));
    // The message looks like a placeholder of the game's texts and has to reach Bob unchanged,
    // with nothing filled in.
    say(ann, "Welcome, ${n}!");

    bob.choose("team.my");
    EXPECT_TRUE(bob.sees("Welcome, ${n}!"));
    say(bob, "Hearts, please");
    // Bob can claim one heart for Ann's one help: from five hearts, 5 - 3 + 1 gives the 3 expected
    // below.
    bob.data.hearts(-3);
    bob.choose("team.help.ask");
    EXPECT_TRUE(bob.sees("0/3"));

    ann.choose("team.my");
    EXPECT_TRUE(ann.sees("Hearts, please"));
    ann.choose("team.help");
    ann.wait(3s);
    EXPECT_TRUE(ann.reads("team.helped"));
    EXPECT_EQ(ann.data.get(udata::gold), 1);

    bob.choose("team.my");
    bob.choose("menu.claim");
    bob.wait(3s);
    EXPECT_EQ(bob.data.hearts().v, 3);
    EXPECT_TRUE(bob.reads("menu.claimed") && bob.reads("team.help.ask"));

    ann.choose("team.btn.manage");
    ann.pick("Edit");
    ann.pick(ann.text("team.edit.hint.nm", {{"n", 1}, {"m", 140}}));
    ann.type("Purr daily");
    ann.choose("menu.save");
    EXPECT_TRUE(ann.sees("Purr daily") && ann.sees("Кошки & co") && ann.sees("pic-1.png"));
    EXPECT_EQ(ann.data.get(udata::gold), 1) << "editing is free";

    ann.choose("team.btn.manage");
    // Ann puts Bob out of the team. He finds out on opening it again, when he is offered to create
    // one.
    ann.pick("info-clear.png");
    ann.choose("menu.yes");
    bob.choose("team.my");
    EXPECT_TRUE(bob.sees("Create"));

    ann.choose("team.btn.leave");
    ann.choose("menu.yes");
    EXPECT_TRUE(ann.sees("Create"));
}

TEST_F(TwoPlayers, MeetOnABoardAndClaimAPrizeOnce) {
    introduce(ann, "Ann", 1);
    introduce(bob, "Bob", 1);
    // Enough players are far ahead to push these two off the first screen, and down to the prizes of gold.
    for (int rival = 0; rival < 9; ++rival) {
        // Seeds 10 to 18 keep clear of Ann's 1 and Bob's 2. Each rival is gone at the end of its
        // turn, so the short wait has to get its stars to the server first.
        MenuVisitor other{device(10 + rival)};
        other.data.challenge.inc({{"star", 50}}, other.data);
        other.wait(100ms);
    }

    for (MenuVisitor* player : {&ann, &bob}) {
        win(*player);
        ASSERT_TRUE(player->waitFor("t-line-i.png")) << "the board of a tournament just entered opens by itself";
        player->choose("menu.close");
    }
    bob.pick("events/star.png");
    EXPECT_TRUE(bob.sees("iam-bg.png") && bob.sees("Bob"));
    EXPECT_FALSE(bob.sees("Ann"));
    // Before the drag Bob's row is pinned over the list. Once the list has scrolled to his real
    // place, the pinned copy must go.
    bob.drag({375, 1000}, {375, 300});
    bob.wait(2s);
    EXPECT_TRUE(bob.sees("Ann") && bob.sees("Bob"));
    EXPECT_FALSE(bob.sees("iam-bg.png"));

    constexpr EpochSeconds later = EpochSeconds{2} * 24 * 3600;
    // Server and game keep separate clocks, so both have to move by the same two days, 172,800
    // seconds.
    server.setNow(start + later);
    bob.clock.shift(later);
    ASSERT_TRUE(bob.waitFor(bob.text("menu.claim"))) << "the running board gives way to the finished one";
    const int gold = bob.data.get(udata::gold);
    bob.choose("menu.claim");
    bob.wait(4s);
    const int prize = bob.data.get(udata::gold) - gold;
    // Behind nine rivals Bob is tenth or eleventh, depending on how he stands against Ann, so
    // either prize is right.
    EXPECT_TRUE(prize == 10 || prize == 25) << prize;
    EXPECT_FALSE(bob.sees("events/star.png"));

    tour::openFinished(bob.shell, {.type = "star"});
    EXPECT_TRUE(bob.waitFor("Bob"));
    EXPECT_FALSE(bob.reads("menu.claim"));
}

}  // namespace
}  // namespace tilepop
