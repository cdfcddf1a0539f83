/*
 * Leaves the login to the SDK and feeds the phases it reports into the event routing of DialogFb.
 * While a login runs, the device is paused and the "session" handler is taken; the next session
 * event, whatever its phase, ends that state through endLogin.
 */
#include "umbo/fb/phoneFb.hpp"

#include "umbo/device.hpp"

namespace tilepop::umbo {

void PhoneFb::init(const FbSettings& settings, const Owner& owner, Callback ready) {
    app_ = settings;
    sdk_.init(settings.appId, settings.addresses, owner.guard([ready] { call(ready); }));
}

void PhoneFb::login(const std::string& scope, const Owner& owner, Listener listener) {
    if (inLogin_) {
        log_.warning("login:waiting -> skip");
        return;
    }
    keepListener(owner, std::move(listener));
    // Set before the SDK is called, so that a phase reported at once still ends the login.
    on("session", [this](const FbEvent&) { endLogin(); });
    inLogin_ = true;
    device_.pause();
    sdk_.login(scope, sessionListener());
}

void PhoneFb::endLogin() {
    on("session", nullptr);
    inLogin_ = false;
    device_.unpause();
}

void PhoneFb::setFBConnectListener(const Owner& owner, Listener listener) {
    // The listener is stored first, so that a phase reported during `listen` already finds it.
    DialogFb::setFBConnectListener(owner, std::move(listener));
    sdk_.listen(sessionListener());
}

SocialSdk::Listener PhoneFb::sessionListener() {
    return guard([this](const std::string& phase) { route({.type = "session", .phase = phase}); });
}

void PhoneFb::permission(const std::string& name, const Owner& owner, OnPermission callback) {
    const OnPermission answer = owner.guard(std::move(callback));
    hasPermission(name, owner, [this, name, answer](const FbPermission& state) {
        log_.debug("permission <<", name, state.granted, state.status);
        if (state.granted) {
            answer(state);
            return;
        }
        // The SDK asks for a permission only as part of a login.
        logout();
        // The permission's name serves as the scope. The empty listener leaves the connect
        // listener in place.
        login(name, *this, {});
        // Must follow login, which puts its own handler in this slot. As that one is replaced,
        // this one has to call endLogin itself.
        on("session", [this, name, answer](const FbEvent&) {
            endLogin();
            hasPermission(name, *this, answer);
        });
    });
}

}  // namespace tilepop::umbo
