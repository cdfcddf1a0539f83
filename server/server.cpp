#include "server/server.hpp"

#include "server/api/api.hpp"
#include "server/api/sharePage.hpp"
#include "server/base/database.hpp"
#include "server/base/listener.hpp"
#include "server/social/graphClient.hpp"
#include "server/social/standInNetwork.hpp"

#include <atomic>
#include <ctime>

namespace tilepop::server {

class Server::Implementation {
public:
    explicit Implementation(const Options& options)
        : stoppedAt_{options.now.value_or(running)},
          database_{options.data},
          network_{database_},
          api_{options, database_, profileSource(options)} {
        // Every route is in place before `start`, so no request can arrive ahead of its handler.
        routeGame();
        if (options.social) routeSocialNetwork();
        if (!options.web.empty()) listener_.serveFolder(options.web);
        listener_.start(options.host, options.port);
    }

    const Listener& listener() const { return listener_; }
    void setNow(EpochSeconds now) { stoppedAt_ = now; }

private:
    // Marks a clock that runs. `stoppedAt_` holds it until an option or `setNow` gives a second to
    // stop at.
    static constexpr EpochSeconds running = -1;

    EpochSeconds now() const {
        // Read once, so that a `setNow` on another thread cannot fall between the comparison and
        // the result.
        const EpochSeconds stopped = stoppedAt_;
        return stopped == running ? std::time(nullptr) : stopped;
    }

    ProfileSource profileSource(const Options& options) {
        if (options.social) return [this](const std::string& token) { return network_.profile(token, now()); };
        // The source outlives the constructor call, so it takes a copy of the address and keeps no
        // reference to `options`.
        return [graph = options.graph](const std::string& token) { return fetchProfile(graph, token); };
    }

    void routeGame() {
        listener_.get("/", [](const Request&) { return Response::html({.title = "The Tilepop server is running"}); });
        listener_.get("/tilepop/o/erank",
                      [](const Request& request) { return Response::html(sharePage(request.form)); });
        // `\w` matches no slash, so this pattern does not also cover `/tilepop/o/erank`.
        listener_.post(R"(/tilepop/(\w{1,32}))", [this](const Request& request) {
            return Response::json(api_.answer(request.name, request.form, now()));
        });
    }

    void routeSocialNetwork() {
        listener_.get(R"(/social/dialog/(\w{1,32}))",
                      [this](const Request& request) { return network_.dialog(request, now()); });
        listener_.get(R"(/social/graph/([\w/]{1,32}))",
                      [this](const Request& request) { return network_.graph(request, now()); });
        listener_.get("/social/done", [](const Request&) { return Response::html({.title = "Back to the game"}); });
    }

    // The members are built in this order: the network needs the database, and the API's profile
    // source may call the network.
    std::atomic<EpochSeconds> stoppedAt_;
    Database database_;
    StandInNetwork network_;
    Api api_;
    /// The last member, so that its threads have ended before anything they use is destroyed.
    Listener listener_;
};

Server::Server(const Options& options) : implementation_{std::make_unique<Implementation>(options)} {}

Server::~Server() = default;

std::string Server::address() const {
    return implementation_->listener().address();
}

int Server::port() const {
    return implementation_->listener().port();
}

void Server::setNow(EpochSeconds now) {
    implementation_->setNow(now);
}

}  // namespace tilepop::server
