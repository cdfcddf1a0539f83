/*
 * Runs a game against a given server and drives it through steps that tests share. Each request
 * passes one responder, which gives a failure, a canned reply or the server's own answer. The
 * helpers wait around their taps, so that calls can follow one another.
 */
#include "customer.hpp"

#include "app/app.hpp"
#include "drive/commands.hpp"
#include "hosts/native/curlHttp.hpp"

#include <fmt/core.h>

namespace tilepop {
namespace {

drive::GameOptions gameOptions(const server::Server& server, const CustomerOptions& options) {
    // Works on a copy; the two resources below replace any that the options hold under the same
    // paths.
    MemoryFiles files = options.files;
    files[{Folder::resources, "streamingAssets/layouts.json"}] = R"({"1": [{"mvs": 1, "tsk": {"1.1": 99}}]})";
    files[{Folder::resources, "streamingAssets/help.json"}] = "{}";
    return {.files = files, .server = server.address(), .platform = options.platform};
}

}  // namespace

server::Server generousServer() {
    return server::Server{{.testPurchases = true, .social = true, .now = drive::GameOptions{}.now}};
}

Customer::Customer(const server::Server& server, const CustomerOptions& options)
    : Game{gameOptions(server, options)}, shell{app().shell()}, data{shell.data}, online{options.online} {
    system.info.deviceId = system.info.vendorId = options.deviceId;
    http.responder = [this](const HttpRequest& request) {
        if (!online) return ScriptedHttp::failure();
        // The key is what follows the last slash: an address that ends in /configs finds
        // "configs". The lookup runs at each request, so a test can change replies midway.
        const auto reply = replies.find(request.url.substr(request.url.rfind('/') + 1));
        return reply == replies.end() ? CurlHttp::fetch(request) : ScriptedHttp::ok(reply->second);
    };
    EXPECT_TRUE(waitFor("play-btn.png"));
    wait(1s);
}

void Customer::pick(std::string_view name) {
    EXPECT_TRUE(waitFor(name)) << name;
    wait(1s);
    click(name);
    wait(500ms);
}

void Customer::pickFirstPack() {
    EXPECT_TRUE(waitFor("buy-btn.png"));
    wait(1s);
    for (const drive::Seen& seen : drive::lookAt(engine)) {
        if (!seen.matches("buy-btn.png")) continue;
        tap(seen.shown.centre());
        break;
    }
    wait(200ms);
}

void Customer::runOutOfMoves() {
    pressPlay();
    pick(text("menu.play"));
    ASSERT_TRUE(waitUntil([this] { return scene() == "scenes.gameplay"; }));
    wait(3s);
    // Goes row by row: 0 gives "cell 1 1", 10 gives "cell 2 2", 80 gives "cell 9 9".
    for (int cell = 0; cell < 81 && !sees(text("game.nomoves")); ++cell) {
        drive::runCommand(*this, fmt::format("cell {} {}", 1 + cell % 9, 1 + cell / 9));
        wait(2s);
    }
    ASSERT_TRUE(sees(text("game.nomoves")));
}

}  // namespace tilepop
