/*
 * Plays through the game's own data hub against a running server, with simulated time but real
 * HTTP. Each test changes something in the hub, lets it synchronise, and then compares the hub's
 * balances with what the server reports for the same token. The cases cover progress made before a
 * login, changed documents, a claimed reward and a server that goes away.
 */
#include "data/data.hpp"
#include "hosts/headless/headlessHost.hpp"
#include "hosts/native/curlHttp.hpp"
#include "server/serverFixture.hpp"
#include "umbo/device.hpp"

namespace tilepop::server {
namespace {

/// The game's own data hub, over real HTTP.
class RealClient : public ServerTest {
protected:
    RealClient() { host.http.responder = CurlHttp::fetch; }

    // Being connected is not enough, as calls may still be under way; the extra second lets them
    // finish.
    void settle() {
        ASSERT_TRUE(host.waitUntil([&] { return hub.connected(); }));
        host.wait(1s);
    }

    // The level is read once at the top, because raising udata::level moves the player on while
    // finish still needs the level that was started. The commit comes after both, and the waits
    // let time pass for the requests.
    void winLevel(const Amounts& boosters = {}) {
        const LevelRecord level = hub.level();
        ASSERT_TRUE(hub.game.start(level, boosters));
        host.wait(1s);
        hub.game.finish(level, 1000, 2);
        hub.max(udata::level, level.v + 1);
        host.wait(1s);
        hub.commit();
        host.wait(1s);
    }

    struct Balances {
        int gold, hearts, rockets, level;
    };

    void expectOnBothSides(const Balances& expected) {
        EXPECT_EQ(hub.get(udata::gold), expected.gold);
        EXPECT_EQ(hub.hearts().v, expected.hearts);
        EXPECT_EQ(hub.powerups.get("b1"), expected.rockets);
        EXPECT_EQ(hub.get(udata::level), expected.level);

        // A second caller with the hub's token asks the server directly, so agreement cannot come
        // from the hub's own memory.
        const Caller same{server->address(), *hub.srv().session()->token};
        EXPECT_EQ(same("data")["gold"], expected.gold);
        EXPECT_EQ(same("hearts")["v"], expected.hearts);
        EXPECT_EQ(same("powerups").value("b1", 0), expected.rockets);
        EXPECT_EQ(same("data")["level"], expected.level);
    }

    // The order of these members matters: each is built from ones above it, and the hub, which
    // uses them all, is destroyed first.
    HeadlessHost host{{.now = start}};
    umbo::Log log{host.system};
    umbo::Device device{host.engine, log};
    umbo::Fb fb;
    umbo::Notifications notifications;
    Data hub{{host.engine, log, device, fb, notifications, std::identity{}},
             {.srv = {.api = server->address() + "/tilepop/", .ping = server->address()}}};
};

TEST_F(RealClient, KeepsWhatWasEarnedBeforeTheFirstLogin) {
    hub.reward({{"gold", 45}, {"b1", 2}});
    hub.hearts(-2);
    hub.max(udata::level, 4);
    hub.misc().set(ulocal::name, std::string{"Аня & Co"});
    hub.start();
    settle();
    // The offline changes are added to a new account's balances: 100 + 45 gold and 5 - 2 hearts.
    expectOnBothSides({.gold = 145, .hearts = 3, .rockets = 2, .level = 4});
    EXPECT_EQ(player("bob")("getNames", "list=" + *hub.uid())[*hub.uid()], "Аня & Co");
}

TEST_F(RealClient, TakesANewerDocument) {
    hub.start();
    settle();
    EXPECT_EQ(hub.config("config").v, 1);
    EXPECT_EQ(hub.game.episodesTotal(), 2);

    writeDocument("config", R"({"heart": {"max": 7, "time": 60}, "game": {"episode": {"max": 1}}})");
    hub.sync();
    settle();
    EXPECT_EQ(hub.config("config").v, 2);
    EXPECT_EQ(hub.game.episodesTotal(), 1);
    EXPECT_EQ(hub.hearts().max, 7);
}

TEST_F(RealClient, ClaimsAnAchievementAndIsCreditedOnce) {
    hub.start();
    settle();
    winLevel();
    // One win is short of the first tier, which takes two plays.
    EXPECT_EQ(hub.achieves.progress()->claims, 0);
    winLevel();
    EXPECT_EQ(hub.achieves.progress()->claims, 1);

    hub.achieves.claim("plays", 1, hub, [&](const Achieves::Claimed& claimed) {
        hub.reward(claimed.reward);
        return false;
    });
    settle();
    hub.sync();
    settle();
    // The 20 gold of the reward appear once on both sides, even after another sync.
    expectOnBothSides({.gold = 120, .hearts = 5, .rockets = 0, .level = 3});
    EXPECT_EQ(hub.achieves.progress()->items.at("plays").next->v.target, 5);
    // Two wins with 2 stars each make 4.
    EXPECT_EQ(player("bob")("cList", "t=star")["list"][0]["value"], 4);
}

TEST_F(RealClient, CatchesUpAfterTheServerWasAwayInMidPlay) {
    hub.start();
    settle();
    ASSERT_TRUE(hub.powerups.buy("b1"));
    winLevel({{"b1", 1}});
    // The purchase cost 30 gold and brought three rockets, of which the win used one.
    expectOnBothSides({.gold = 70, .hearts = 5, .rockets = 2, .level = 2});

    server.reset();
    winLevel({{"b1", 1}});
    ASSERT_TRUE(host.waitUntil([&] { return !hub.connected(); }));
    ASSERT_TRUE(hub.powerups.buy("b1"));
    // A start that is never finished costs a heart, so three of them leave 2.
    for (int lost = 0; lost < 3; ++lost) ASSERT_TRUE(hub.game.start(hub.level()));
    host.clock.shift(700);  // One heart comes back.

    // The new server must share the game's shifted clock, or the two would disagree about the
    // refill.
    options.now = host.clock.now();
    restart();
    settle();
    // From the balances above: 70 - 30 gold, 2 - 1 + 3 rockets, 5 - 3 + 1 hearts, and one more
    // level won while the server was away.
    expectOnBothSides({.gold = 40, .hearts = 3, .rockets = 4, .level = 3});
}

}  // namespace
}  // namespace tilepop::server
