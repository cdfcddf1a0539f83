/*
 * Keeps the game login and the social login in step. A reachable server gets a login with the
 * device's id; its session leads through `onSession` to `srv2fb`, which links a social account
 * that is logged in already, or asks the listeners whether to log in. `fb2srv` then connects to
 * the server with the social identity, and `canLink` ends the chain once the session is a social
 * one.
 */
#include "data/connect.hpp"

#include "engine/engine.hpp"
#include "umbo/device.hpp"

namespace tilepop {

using umbo::Server;

Connection::Connection(Engine& engine, umbo::Log& log, umbo::Device& device, umbo::Fb& fb, umbo::ServerSettings srv,
                       umbo::FbSettings fbSettings)
    : log_{log.px("data.connect")},
      srv_{engine.http, engine.timers, log, std::move(srv)},
      fb_{fb},
      fbcfg_{std::move(fbSettings)} {
    srv_.handle<Server::Active>(*this, [this, &device](Server::Active check) {
        // A further check while logged in must not start another login.
        if (check.reachable && !srv_.connected()) srv_.connect("device", device.id(), {}, *this);
        fireup(check);
    });
    srv_.handle<umbo::Session>(*this, [this](const umbo::Session& session) { onSession(session); });
    srv_.handle<Server::Disconnected>(*this, [this](Server::Disconnected) {
        // Cleared so that the next login is announced even when it is the same player's.
        announced_ = false;
        uid_.reset();
        fireup(SrvConnected{false});
    });
    srv_.handle<Server::Blocked>(*this, [this](const Server::Blocked& blocked) { fireup(blocked); });
    srv_.handle<Server::Collision>(*this, [this](const Server::Collision& collision) {
        // No answer counts like false: only a handler that returns true has dealt with the
        // collision.
        if (fireup(collision) != true) log_.debug("collision:unhandled");
    });
}

void Connection::start(bool srv, bool fb) {
    if (srv) srv_.start();
    if (fb) fbStart();
}

void Connection::onSession(const umbo::Session& session) {
    // The list is emptied before any outcome runs, so none is called twice, and one added
    // meanwhile waits for the next login.
    srv2fb([waiting = std::exchange(waitingForLogin_, {})](bool loggedIn) {
        for (const Outcome& outcome : waiting) outcome(loggedIn);
    });
    // A renewed session of the same player stays silent. The flag is needed beside the id, since
    // two sessions without a readable player would compare equal.
    if (announced_ && session.uid == uid_) return;
    announced_ = true;
    uid_ = session.uid;
    fireup(SrvConnected{true});
}

void Connection::fbStart(const Outcome& outcome) {
    if (!fb_.isActive()) {
        fb_.init(fbcfg_, *this, [this, outcome] {
            if (fb_.isActive()) srv2fb(outcome);
        });
    } else if (!fb_.isConnected()) {
        srv2fb(outcome);
    } else {
        log_.warning("fbStart:already started");
        call(outcome, true);
    }
}

void Connection::fbStop() {
    if (fb_.isConnected()) {
        fb_.logout();
    } else {
        log_.warning("fbStop:already stopped");
    }
}

void Connection::srv2fb(const Outcome& outcome) {
    // Without a game login `canLink` is false too, so the outcome is parked here and the next line
    // returns; `onSession` takes it up.
    if (outcome && !connected()) waitingForLogin_.push_back(outcome);
    if (!canLink()) return;
    if (fb_.isConnected()) return fbLoggedIn(outcome);

    if (fireup(FbConnected{.loggedIn = false, .linked = srv_.connected("fb")}) != true) {
        log_.debug("srv -> fb : refused to connect");
        call(outcome, false);
    } else if (fb_.isActive()) {
        fb_.login(fbcfg_.scope, *this, [this, outcome](const umbo::FbEvent& event) { onFbLogin(event, outcome); });
    } else {
        // Once the library is active, `fbStart` comes back to `srv2fb`, so the listeners may get
        // the question a second time.
        fbStart(outcome);
    }
}

void Connection::onFbLogin(const umbo::FbEvent& event, const Outcome& outcome) {
    // The state outweighs the phase: even "loginFailed" counts as a login while the account is
    // connected.
    if (event.phase == "login" || event.phase == "restored" || fb_.isConnected()) {
        fbLoggedIn(outcome);
    } else if (event.phase == "loginCancelled" || event.phase == "loginFailed") {
        log_.warning("fb:login", event.phase);
        fireup(FbFailed{event});
        call(outcome, false);
    } else {
        log_.warning("fb:login unknown phase", event.phase);
    }
}

// The link is only requested here, not awaited: the event and the outcome report the social login,
// whatever the server says to the link.
void Connection::fbLoggedIn(const Outcome& outcome) {
    fb2srv();
    fireup(FbConnected{.loggedIn = true});
    call(outcome, true);
}

void Connection::fb2srv() {
    if (!canLink()) return;

    const auto access = fb_.getCurrentAccessToken();
    if (!access) return log_.warning("no fb session");
    if (access->userId.empty() || access->token.empty()) return log_.warning("no userId");
    srv_.connect("fb", access->userId, {{"access_token", access->token}}, *this);
}

}  // namespace tilepop
