#pragma once

#include "drive/game.hpp"
#include "monkey/dice.hpp"
#include "server/server.hpp"
#include "umbo/value.hpp"

namespace tilepop {
class Shell;
}

namespace tilepop::monkey {

/// How the network treats a request. The shares are of all requests.
struct Weather {
    double lost = 0;  ///< On the way there, or on the way back.
    double late = 0;
    double garbled = 0;
};

/// One player's device, the real server, and the network between them. It outlives the restarts of the game.
class World {
public:
    Weather weather;
    /// Whether a garbled reply may also be well-formed JSON with wrong content, which the game has to believe.
    bool tellsLies = false;

    /// `device.server` is filled in here; `device.now` is the true time of the start.
    World(drive::GameOptions device, std::uint64_t seed);

    drive::Game& game() const { return *game_; }
    Shell& shell() const;

    /// Kills the game and starts it from its files, after `meddle` has had them.
    void restart(const std::function<void(MemoryFiles&)>& meddle = {});

    /// Game time over all restarts.
    Millis played() const { return playedBefore_ + game_->clock.elapsed(); }
    int requests() const { return requests_; }

    /// Time passes for everyone, without a frame.
    void skip(EpochSeconds seconds);
    /// Sets the device's clock this far ahead of the server's.
    void misadjustClock(EpochSeconds error);
    EpochSeconds clockError() const { return clockError_; }

    /// Calls the server past the game and the weather.
    umbo::Value call(const std::string& method, const umbo::Params& params);

    /// The requests of this run of the game that have reached the server and whose replies are late, by when they
    /// were sent.
    const std::map<int, HttpRequest>& inFlight() const { return inFlight_; }
    /// The requests of this run of the game that have reached the server and whose true replies the game never had.
    const std::vector<HttpRequest>& unanswered() const { return unanswered_; }
    /// When the server heard each of those, by its clock.
    const std::vector<EpochSeconds>& heardAt() const { return heardAt_; }
    /// The server's clock.
    EpochSeconds serverNow() const { return game_->clock.now() - clockError_; }
    /// Of those, the ones that the game was told the server had refused, by the error that it was told.
    const std::vector<std::pair<HttpRequest, std::string>>& refused() const { return refused_; }

private:
    void start();
    HttpResponse fetch(const HttpRequest& request);
    std::optional<HttpResponse> carry(const HttpRequest& request);
    HttpResponse garbled(const HttpResponse& response, const HttpRequest& request);

    drive::GameOptions device_;
    Dice dice_;
    server::Server server_;
    std::unique_ptr<drive::Game> game_;
    Millis playedBefore_{};
    EpochSeconds clockError_ = 0;
    int requests_ = 0;
    std::map<int, HttpRequest> inFlight_;
    std::vector<HttpRequest> unanswered_;
    std::vector<EpochSeconds> heardAt_;
    std::vector<std::pair<HttpRequest, std::string>> refused_;
};

}  // namespace tilepop::monkey
