/*
 * Drives the social login and the panels that depend on it, from the login dialog to the friends'
 * cards. Customers share one server per test, so a login on one device can collide with an account
 * made on another. Panels are fed by canned replies keyed by request name, and a reply has to be
 * in place before the panel that asks for it is built.
 */
#include "customer.hpp"
#include "drive/commands.hpp"
#include "scenes/friends.hpp"
#include "scenes/friends/levelPanel.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tilepop {
namespace {

// Has to start where pressing play brings up the connect button; the final wait lets the login's
// answers arrive.
void logInAs(Customer& player, const std::string& name) {
    player.pressPlay();
    player.pick(player.text("fb.connect.btn"));
    player.pick("Continue as " + name + " Tester");
    player.wait(1s);
}

TEST(SocialLogin, LinksAnAccountAndResolvesACollisionOnAnotherDevice) {
    const server::Server server = generousServer();
    Customer first{server};
    // The extra gold sets this account apart from a fresh one, so the equal balances at the end
    // show that the second device took it over.
    first.data.reward({{"gold", 77}});
    logInAs(first, "Alex");
    EXPECT_TRUE(first.data.srv().connected("fb"));
    EXPECT_FALSE(first.system.logged(first.data.fb().session().value().token));

    Customer second{server, {.platform = DeviceKind::android, .deviceId = "second"}};
    // Without two separate accounts the login below would have nothing to collide with.
    ASSERT_NE(second.data.uid(), first.data.uid());
    logInAs(second, "Alex");
    second.pick(second.text("resolve.yes"));
    second.wait(2s);
    EXPECT_EQ(second.data.uid(), first.data.uid());
    EXPECT_EQ(second.gold(), first.gold());
}

TEST(SocialLogin, ACancelledOneLeavesTheGameAsItWas) {
    const server::Server server = generousServer();
    Customer player{server, {.platform = DeviceKind::ios}};
    player.pressPlay();
    player.pick(player.text("fb.connect.btn"));
    player.pick("Cancel");
    // The refusal is remembered as a wish, while the connection to the game's own server stays up.
    EXPECT_EQ(player.data.fbConnect(), FbWish::never);
    EXPECT_TRUE(player.data.connected());
    EXPECT_FALSE(player.sees("Cancel") || player.sees(player.text("fb.connect.btn")));
}

TEST(SocialPanel, ShowsTheRateAndSharesItOnlyAfterAWinWithASocialLogin) {
    const server::Server server = generousServer();
    Customer player{server};
    Handle<Group> panel;
    const auto showRate = [&](const std::string& rate, bool won) {
        player.replies["getLevelRate"] = R"({"rate": )" + rate + "}";
        // The old panel goes first, or its share button could still be found and answer for the
        // new one.
        panel.kill();
        panel = levelRate(player.shell, player.engine.stage, player.data.level(), won, 1000);
        player.wait(1s);
        return player.sees(player.text("fb.btn.share"));
    };

    // The percentage is cut, not rounded up: 0.005 is half a percent and draws nothing, and 0.999
    // reads 99%.
    showRate("0.005", true);
    EXPECT_EQ(panel->numChildren(), 0u);
    EXPECT_FALSE(showRate("0.999", true));
    EXPECT_TRUE(player.sees("99%"));

    logInAs(player, "Alex");
    EXPECT_FALSE(showRate("0.29", false));
    // As a double, 0.29 * 100 falls just below 29, so plain truncation would put 28 into the
    // shared link. The link below expects 29, with %25 as the encoded percent sign.
    EXPECT_TRUE(showRate("0.29", true));
    player.pick(player.text("fb.btn.share"));
    EXPECT_THAT(player.texts(), testing::Contains(testing::EndsWith("o/erank?e=1&l=1&r=29%25")));
    player.pick("Share");
    EXPECT_FALSE(player.sees("Share a link"));
}

TEST(SocialPanel, InvitesFriendsOrShowsTheirStars) {
    const server::Server server = generousServer();
    Customer player{server};
    // Built second, and the order matters: the reply below lists this player's stars under "2".
    Customer other{server, {.platform = DeviceKind::ios, .deviceId = "second"}};
    logInAs(other, "Bella");
    logInAs(player, "Alex");

    // The list is for the server's first player, once the friends are known and the social network is logged out.
    player.data.fb().permission("user_friends", player.shell, {});
    player.pick("Continue as Alex Tester");
    player.data.fbConnect(FbWish::never);
    // A panel that is already open keeps what it fetched, so a changed reply shows only after
    // closing and opening it again.
    const auto reopenPanel = [&] {
        player.pick("close-btn.png");
        player.pressPlay();
        player.wait(1s);
    };

    player.replies["getFriendsLevels"] = R"({"data": {}})";
    reopenPanel();
    player.pick(player.text("fb.invite.btn"));
    player.pick("Invite Chris Tester");
    EXPECT_FALSE(player.sees("Invite a friend"));

    player.replies["getFriendsLevels"] = R"({"data": {"2": {"stars": 2}, "9": {"stars": 3}}})";
    reopenPanel();
    EXPECT_TRUE(player.sees("Bella Tester"));
    // Two stars leave a place empty. The entry "9" matches no known friend and gets no card.
    EXPECT_TRUE(player.sees("fb/nostar.png"));
    EXPECT_FALSE(player.sees("Player 9"));
}

TEST(SocialPanel, AsksToSeeTheFriendsAndScrollsThroughMoreThanFit) {
    const server::Server server = generousServer();
    Customer player{server};
    logInAs(player, "Alex");
    player.engine.stage.add<LevelPanel>(player.shell, player.data.level());
    player.pick(player.text("fb.permissions.btn"));

    Json people;
    Json playerIds;
    Json results;
    // Eight friends are more than fit, and i % 4 runs through 0 to 3 stars.
    for (int i = 2; i <= 9; ++i) {
        const std::string id = std::to_string(i);
        people["data"].push_back({{"id", id}, {"name", "Friend " + id}});
        playerIds[id] = i;
        results["data"][id]["stars"] = i % 4;
    }
    player.replies["friends"] = playerIds.dump();
    player.replies["getFriendsLevels"] = results.dump();
    // The old responder is copied into the lambda before the assignment replaces it, so passing
    // other requests on does not call this lambda again.
    player.http.responder = [&, others = player.http.responder](const HttpRequest& request) {
        return request.url.find("me/friends") == std::string::npos ? others(request) : ScriptedHttp::ok(people.dump());
    };
    player.pick("Continue as Alex Tester");

    // The panel hears of the permission before the friends are fetched, so it takes a second press.
    player.pick(player.text("fb.permissions.btn"));
    player.pick("Continue as Alex Tester");
    player.wait(1s);
    EXPECT_TRUE(player.sees("Friend 2"));
    EXPECT_FALSE(player.sees("Friend 9"));

    // Drags 600 units to the left, then waits for the strip to come to rest.
    for (const char* step : {"press 700 1220", "move 600 1220", "move 100 1220", "release 100 1220", "wait 2000"}) {
        drive::runCommand(player, step);
    }
    EXPECT_FALSE(player.sees("Friend 2"));
    EXPECT_TRUE(player.sees("Friend 9"));
}

TEST(SocialPanel, AFriendsPictureThatCannotBeTrustedGivesThePlaceholder) {
    const server::Server server = generousServer();
    Customer player{server};
    const std::string picture = player.files.read(Folder::resources, "res/load.png").value();
    // Only the first case shows the downloaded picture. The others fail by content, by 3 MiB of
    // padding behind a valid image, and by an id that would lead out of its folder as a path.
    const struct {
        std::string id;
        std::string file;
        std::string shown;
    } cases[] = {
        {"7", picture, "uimg7"},
        {"7", "not a picture", "currency/b3.png"},
        {"8", picture + std::string(3 << 20, ' '), "currency/b4.png"},
        {"/../../udata.orv", picture, "currency/b1.png"},
    };
    for (const auto& test : cases) {
        player.replies["portrait"] = test.file;
        Node& card = player.engine.stage.add<FriendCard>(player.shell.ui,
                                                         FriendEntry{test.id, "Bartholomew J", "http://net/portrait"});
        card.position({375, 600});
        player.wait(100ms);
        EXPECT_TRUE(player.sees(test.shown)) << test.shown;
        EXPECT_TRUE(player.sees("Bartholomew .."));
        // A card left behind would satisfy the name check of the next case.
        card.kill();
    }
}

}  // namespace
}  // namespace tilepop
