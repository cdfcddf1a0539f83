/*
 * Carries the game's requests to a real server and spoils some on the way, by dice from one seed.
 * The game's HTTP responder leads to carry(), which may lose, garble or delay a reply and records
 * what the server heard but the game did not. The server has no running clock of its own: its time
 * is derived from the game's clock, less the error set on the device. A restart replaces the game,
 * while the server, the dice and the clock error live on.
 */
#include "monkey/world.hpp"

#include "app/app.hpp"
#include "hosts/native/curlHttp.hpp"
#include "monkey/garble.hpp"
#include "umbo/net.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tilepop::monkey {
namespace {

/// The documents in a reply to "configs" get no version, so that the next exchange replaces them with true ones.
void distortDocuments(Json& reply, Dice& dice) {
    for (Json& document : reply) {
        // Indexing a number or a string by key would throw.
        if (!document.is_object()) continue;
        document["v"] = 0;
        distort(document["data"], dice);
    }
}

}  // namespace

// The server reads `device_.now`, since `device` has been moved from by then. Its address exists
// only once it is built, so the game starts last.
World::World(drive::GameOptions device, std::uint64_t seed)
    : device_{std::move(device)},
      dice_{seed},
      server_{{.testPurchases = true, .developer = true, .social = true, .now = device_.now}} {
    device_.server = server_.address();
    start();
}

Shell& World::shell() const {
    return game_->app().shell();
}

// A fresh seed for each start makes the runs differ, yet repeat with the world's seed.
void World::start() {
    device_.seed = dice_.seed();
    game_ = std::make_unique<drive::Game>(device_);
    game_->http.responder = [this](const HttpRequest& request) { return carry(request); };
}

void World::restart(const std::function<void(MemoryFiles&)>& meddle) {
    // Time, clock and files have to be taken before the game is destroyed. `played()` already
    // includes earlier runs, so this assigns and does not add.
    playedBefore_ = played();
    device_.now = game_->clock.now();
    device_.files = game_->files.memory;
    game_.reset();
    inFlight_.clear();
    unanswered_.clear();
    heardAt_.clear();
    refused_.clear();
    if (meddle) meddle(device_.files);
    start();
}

void World::skip(EpochSeconds seconds) {
    game_->clock.shift(seconds);
}

void World::misadjustClock(EpochSeconds error) {
    // Shifts by the difference only: going from 100 to 30 moves the clock by -70, and
    // `serverNow()` stays the same.
    game_->clock.shift(error - std::exchange(clockError_, error));
}

umbo::Value World::call(const std::string& method, const umbo::Params& params) {
    const HttpResponse response = fetch({.method = HttpMethod::post,
                                         .url = device_.server + "/tilepop/" + method,
                                         .body = umbo::net::uvt(umbo::Value{params})});
    return JsonDocument::parse(response.body).value_or(JsonDocument{});
}

// The slash keeps a port that merely begins with the server's digits from matching.
HttpResponse World::fetch(const HttpRequest& request) {
    // A lie may name any address.
    if (!request.url.starts_with(device_.server + "/") && request.url != device_.server) return ScriptedHttp::failure();
    server_.setNow(serverNow());
    return CurlHttp::fetch(request);
}

std::optional<HttpResponse> World::carry(const HttpRequest& request) {
    ++requests_;
    const bool isLost = dice_.chance(weather.lost);
    // Half of the lost requests still reach the server: with `lost` at 0.2, about a tenth are
    // never heard and a tenth are heard without a reply.
    const bool arrives = !isLost || dice_.chance(0.5);

    HttpResponse response = arrives ? fetch(request) : HttpResponse{};
    const bool isGarbled = dice_.chance(weather.garbled);
    if (isGarbled) response = garbled(response, request);
    // Comes after the garbling, so a request that is both counts as lost.
    if (isLost) response = ScriptedHttp::failure();
    if (arrives && (isLost || isGarbled)) {
        // The two lists grow together, so an index means the same request in both.
        unanswered_.push_back(request);
        heardAt_.push_back(serverNow());
    }
    // A lost reply told the game of no refusal, so only garbled ones that got through count.
    if (arrives && !isLost && isGarbled) {
        if (const auto error = umbo::Reply{JsonDocument::parse(response.body).value_or(JsonDocument{})}.error()) {
            refused_.emplace_back(request, *error);
        }
    }
    if (device_.printsLog) fmt::print(stderr, "{} {:.200} -> {:.300}\n", request.url, request.body, response.body);
    if (!dice_.chance(weather.late)) return response;

    // The cube favours short delays and stays a second below the timeout: for 10 s, a fraction of
    // 0.5 gives 9 s * 0.125, about 1.1 s.
    const Millis delay = (request.timeout - 1s) * std::pow(dice_.fraction(), 3);
    if (arrives) inFlight_.emplace(requests_, request);
    // The number is copied because `requests_` moves on before the timer fires.
    game_->engine.timers.delayProtected(delay, game_->engine.stage,
                                        [this, sent = requests_, url = request.url, response] {
                                            inFlight_.erase(sent);
                                            game_->http.answer(url, response);
                                        });
    return std::nullopt;
}

HttpResponse World::garbled(const HttpResponse& response, const HttpRequest& request) {
    // Without exceptions, an unreadable body becomes a discarded value, which is no object and so
    // falls through to the cruder damage.
    Json reply = Json::parse(response.body, nullptr, false);
    if (tellsLies && reply.is_object() && dice_.chance(0.7)) {
        if (request.url.ends_with("/configs")) {
            distortDocuments(reply, dice_);
        } else {
            for (int count = dice_.range(1, 3); count > 0; --count) distort(reply, dice_);
        }
        return ScriptedHttp::ok(reply.dump());
    }
    return dice_.oneOf<HttpResponse>({ScriptedHttp::ok(damaged(response.body, dice_)),
                                      ScriptedHttp::ok("<html>Sign in to this network</html>"),
                                      ScriptedHttp::ok(R"({"error": "expired"})"),
                                      ScriptedHttp::ok(R"({"error": "busy"})"),
                                      {.status = 502}});
}

}  // namespace tilepop::monkey
