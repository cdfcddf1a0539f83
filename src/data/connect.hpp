#pragma once

#include "umbo/fb.hpp"
#include "umbo/server.hpp"

namespace tilepop {

class Engine;

namespace umbo {
class Device;
}

/// Logs in to the game server with the device's identity as soon as it can be reached, and links the player's social
/// account to that login. It passes on the client's `Active`, `Blocked` and `Collision`.
class Connection final : public umbo::EventGate {
public:
    /// A login to another account than the last was made, or the login was dropped.
    struct SrvConnected {
        bool connected;
    };
    /// While `loggedIn` is false this is a question: the answer true starts the social login.
    struct FbConnected {
        bool loggedIn;
        bool linked = false;  ///< The game account already has a social account.
    };
    struct FbFailed {
        umbo::FbEvent event;
    };

    using Outcome = std::function<void(bool loggedIn)>;

    Connection(Engine& engine, umbo::Log& log, umbo::Device& device, umbo::Fb& fb, umbo::ServerSettings srv,
               umbo::FbSettings fbSettings);

    void start(bool srv, bool fb);
    void stop() { srv_.disconnect(); }

    umbo::Server& srv() { return srv_; }
    const umbo::Server& srv() const { return srv_; }
    umbo::Fb& fb() { return fb_; }
    bool active() const { return srv_.active().value_or(false); }
    bool connected() const { return srv_.connected(); }
    /// There is a game login, and it is not a social one itself.
    bool canLink() const { return connected() && srv_.session()->api != "fb"; }

    /// Without a game login, the social login and its outcome follow the next one.
    void fbStart(const Outcome& outcome = {});
    void fbStop();

    /// Links the social account to the current game login.
    void fb2srv();
    /// Brings the social login in line with the game login.
    void srv2fb(const Outcome& outcome = {});

private:
    void onSession(const umbo::Session& session);
    void onFbLogin(const umbo::FbEvent& event, const Outcome& outcome);
    void fbLoggedIn(const Outcome& outcome);

    umbo::Logger log_;
    umbo::Server srv_;
    umbo::Fb& fb_;
    umbo::FbSettings fbcfg_;
    /// Whether the present login has been announced, and as which player: a login whose player cannot be read is one
    /// all the same, or the hub would wait for it while the server takes its requests.
    bool announced_ = false;
    std::optional<std::string> uid_;
    std::vector<Outcome> waitingForLogin_;
};

}  // namespace tilepop
