/*
 * Drives the Server client against scripted HTTP answers on simulated time. The fixture logs in,
 * sets one answer for the requests that follow and notes the second at which each arrives, so the
 * tests can check the spacing of retries and pings. Posts and pings are told apart by the HTTP
 * method.
 */
#include "umbo/server.hpp"

#include "hosts/headless/headlessHost.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace tilepop::umbo {
namespace {

using testing::ElementsAre;

struct ServerClient : testing::Test, HeadlessHost {
    Log log{system};
    Server server{http, engine.timers, log, {.api = "http://host/api/", .ping = "http://host"}};
    std::vector<long> postSeconds;
    std::vector<long> pingSeconds;

    // Seconds are counted from this call and rounded. Only the posts are cleared; ping times pile
    // up over the whole test, so later counts include earlier pings.
    void answerWith(const HttpResponse& response) {
        postSeconds.clear();
        http.responder = [this, response, start = engine.time()](const HttpRequest& request) {
            auto& seconds = request.method == HttpMethod::head ? pingSeconds : postSeconds;
            seconds.push_back(std::lround(Seconds{engine.time() - start}.count()));
            return response;
        };
    }

    void logIn() {
        answerWith(ScriptedHttp::ok(R"({"uid": 7, "token": "secret", "connected": "device,fb"})"));
        server.connect("device", "key", {}, server);
        frames(3);
    }

    // The wait of 3.5 s covers the tries at 0, 1 and 3 s. The starting text tells a callback that
    // never ran from a success, which has no error.
    std::optional<std::string> errorOf(const HttpResponse& response) {
        answerWith(response);
        std::optional<std::string> error = "unanswered";
        server.api("data", {{"token", "secret"}}, server, [&](const Reply& reply) { error = reply.error(); });
        wait(3500ms);
        return error;
    }
};

TEST_F(ServerClient, RetriesTwiceThenDropsTheLoginAndPingsEverMoreSlowly) {
    logIn();
    EXPECT_TRUE(server.connected("fb"));
    // Names in the connected list must match whole: dev is only the beginning of device.
    EXPECT_FALSE(server.connected("dev"));

    EXPECT_EQ(errorOf(ScriptedHttp::failure()), "failed");
    EXPECT_FALSE(server.connected());
    // The search for the server must survive a general cancelling of timers. Its gaps grow by a
    // second each: 3, 4, 6, 9, with the next due at 13.
    engine.timers.cancelAll();
    wait(7s);
    EXPECT_THAT(postSeconds, ElementsAre(0, 1, 3));
    EXPECT_THAT(pingSeconds, ElementsAre(3, 4, 6, 9));
    EXPECT_FALSE(system.logged("secret"));

    answerWith(ScriptedHttp::ok());
    wait(20s);
    EXPECT_EQ(server.active(), true);
    // Four earlier pings and the one at 13 s, which is answered and ends the search.
    EXPECT_EQ(pingSeconds.size(), 5u);
}

TEST_F(ServerClient, ABadAnswerFailsAtOnceAndKeepsTheLogin) {
    logIn();
    // These are answers that did arrive but cannot be used, so each costs one post and no retry.
    // The last is nested 100000 levels deep.
    for (const auto& response :
         {HttpResponse{.status = 500, .body = "{}"}, ScriptedHttp::ok("[1]"), ScriptedHttp::ok("<p>"),
          ScriptedHttp::ok(R"({"error": 5})"), ScriptedHttp::ok(std::string(100000, '['))}) {
        EXPECT_EQ(errorOf(response), "failed");
        EXPECT_EQ(postSeconds.size(), 1u);
    }
    EXPECT_TRUE(server.connected());

    EXPECT_EQ(errorOf(ScriptedHttp::ok(R"({"error": "expired"})")), "expired");
    EXPECT_FALSE(server.connected());
    EXPECT_TRUE(pingSeconds.empty());
}

TEST_F(ServerClient, OnlyOneLoopLooksForTheServer) {
    answerWith({.status = 404});
    server.recover();
    wait(2s);
    server.recover();
    wait(3500ms);
    // The second call at 2 s starts over with pings at 2, 3 and 5. Had the first loop lived on,
    // its own ping at 3 would appear as well.
    EXPECT_THAT(pingSeconds, ElementsAre(0, 1, 2, 3, 5));
}

TEST_F(ServerClient, ACollisionIsResolvedOnlyWithItsProposal) {
    logIn();
    Server::Collision collision;
    server.handle<Server::Collision>(server, [&](const Server::Collision& event) { collision = event; });
    answerWith(ScriptedHttp::ok(R"({"error": "collision", "resolve": "switch"})"));
    server.connect("fb", "42", {{"access_token", "t"}}, server);
    frames(3);

    collision.confirm("other");
    // The login and the first connect make two; confirming anything but the proposal sends
    // nothing. The proposal itself repeats the connect with resolve added.
    EXPECT_EQ(http.requests.size(), 2u);
    collision.confirm(collision.proposal);
    EXPECT_EQ(http.requests.back().body, "access_token=t&api=fb&key=42&resolve=switch&token=secret");
}

}  // namespace
}  // namespace tilepop::umbo
