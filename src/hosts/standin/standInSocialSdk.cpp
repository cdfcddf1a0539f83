/*
 * Answers a phone's social login with the desktop's web login, and turns its events into one word
 * for the stored listener.
 */
#include "hosts/standin/standInSocialSdk.hpp"

#include "engine/engine.hpp"

namespace tilepop {

StandInSocialSdk::StandInSocialSdk(Engine& engine, WebViews& webViews)
    : engine_{engine}, log_{engine.system}, web_{engine, log_, webViews} {
    log_.setMute({.d = true, .w = true});
    web_.setFBConnectListener(*this, [this](const umbo::FbEvent& event) {
        // An event in the logout phase is dropped whatever its type; otherwise a session passes
        // its phase on and the rest become loginFailed.
        if (event.phase != "logout") call(listener_, event.type == "session" ? event.phase : "loginFailed");
    });
}

void StandInSocialSdk::init(const std::string& appId, const SocialAddresses& addresses, Callback ready) {
    engine_.timers.delayProtected(0ms, *this, [this, appId, addresses, ready] {
        web_.init({.appId = appId, .addresses = addresses}, *this, ready);
    });
}

void StandInSocialSdk::login(const std::string& scope, Listener listener) {
    listen(std::move(listener));
    if (isActive()) {
        web_.login(scope, *this, {});
    } else {
        // The failure comes from a timer, not from inside this call.
        engine_.timers.delayProtected(0ms, *this, [this] { call(listener_, "loginFailed"); });
    }
}

}  // namespace tilepop
