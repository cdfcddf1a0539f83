// When the hub logs in, to the game server and to the social network.

#include "data/data.hpp"

namespace tilepop {

using umbo::Server;

void Data::watchConnection() {
    connection_.handle<Server::Active>(*this, [this](Server::Active check) {
        // Syncs when the server can be reached and the login stands; the event is passed on in
        // either case.
        if (check.reachable && connected()) sync();
        fireup(check);
    });
    connection_.handle<Connection::SrvConnected>(*this,
                                                 [this](Connection::SrvConnected login) { onLogin(login.connected); });
    connection_.handle<Server::Blocked>(
        *this, [this](const Server::Blocked& blocked) { fireup(BlockedEvent{blocked.reason}); });
    connection_.handle<Server::Collision>(*this,
                                          [this](const Server::Collision& collision) { return fireup(collision); });
    // Answers true itself when a social login is still wanted, and the hub's listeners do not hear
    // of the event. Otherwise their answer is handed back.
    connection_.handle<Connection::FbConnected>(*this, [this](Connection::FbConnected social) {
        return !social.loggedIn && wantsFbLogin(social.linked) ? Answer{true} : fireup(social);
    });
    connection_.handle<Connection::FbFailed>(*this, [this](const Connection::FbFailed&) {
        // The flag outlasts the stored wish: if the wish becomes automatic again, wantsFbLogin()
        // still refuses while it is set.
        fbFailed_ = true;
        fbConnect(FbWish::never);
    });

    handle<Connected>(*this, [this](Connected login) {
        if (login.connected && srv().session()) keepProfile(*srv().session());
    });
    handle<Connection::FbConnected>(*this, [this](Connection::FbConnected social) {
        if (social.loggedIn) fetchFriends();
    });
}

void Data::onLogin(bool loggedIn) {
    if (loggedIn && srv().session()) {
        const std::optional<std::string> player = srv().session()->uid;
        const bool another = player && uid() && *uid() != *player;
        // Needs uid() to name the former player still, as does `another`, so both come before the
        // new uid is stored.
        if (player) keepOtherPlayers(*player);
        local_.set(ulocal::uid.name, srv().session()->record["uid"]);
        // What waited for this player since the files went on as another.
        if (another) ledger.settle();
        // Comes after the new uid is stored, because requests of other players are skipped by it,
        // and before sync(), so that kept requests queue ahead of the new exchanges.
        queueOutbox();
        sync();
    }
    // Comes after sync(), in which commitName() sets `nameSent_` if a chosen name has to go out;
    // keepProfile() then leaves that name alone.
    fireup(Connected{loggedIn});
}

void Data::keepProfile(const umbo::Session& session) {
    if (session.name && !nameSent_) local_.set(ulocal::name, *session.name);
    if (session.picture) local_.set(ulocal::picture, *session.picture);
    local_.save();
}

void Data::start() {
    started_ = true;
    connection_.start(true, fbConnect() == FbWish::always);
    fireup(Started{});
}

// True only when the login already stands. Otherwise it starts the connection and returns false,
// so onAppEvent() skips activate(), and onLogin() syncs once the login has come.
bool Data::resume() {
    if (!started_) return false;
    if (connected()) return true;
    connection_.start(true, fbConnect() == FbWish::always);
    return false;
}

void Data::activate() {
    if (connected()) {
        sync();
    } else {
        srv().recover();
    }
}

void Data::deactivate() {
    save();
    srv().disconnect();
}

void Data::onAppEvent(AppEvent event) {
    if (event == AppEvent::resume && resume()) activate();
    if (event == AppEvent::suspend) deactivate();
    if (event == AppEvent::exit) save();  // A window is closed without being suspended first.
}

// Stored as the text "auto" or as a flag; nothing means that no wish was ever stored.
std::optional<FbWish> Data::fbConnect() const {
    const umbo::Value stored = local_.value("fb");
    if (stored.text() == "auto") return FbWish::automatic;
    if (const auto wanted = stored.flag()) return *wanted ? FbWish::always : FbWish::never;
    return std::nullopt;
}

void Data::storeFbWish(FbWish wish) {
    local_.set("fb", wish == FbWish::automatic ? umbo::Value{"auto"} : umbo::Value{wish == FbWish::always});
}

// A wish of always holds regardless of link and failure; an automatic one needs a linked account
// and no failure so far.
bool Data::wantsFbLogin(bool linked) const {
    return fbConnect() == FbWish::always || (fbConnect() == FbWish::automatic && linked && !fbFailed_);
}

void Data::fbConnect(FbWish wish) {
    if (wish == FbWish::always) return fbConnect(*this, {});
    storeFbWish(wish);
    if (wish == FbWish::never) connection_.fbStop();
}

void Data::fbConnect(const Owner& owner, const Connection::Outcome& outcome) {
    // Only a device login leads to a social one, and the next may be days away.
    const bool isStuck = connected() && !connection_.canLink() && !fb().isConnected();
    // When stuck, the outcome is reported as false at the end of this method, so the later
    // callback gets none and the caller is not told twice.
    const Connection::Outcome later = isStuck ? nullptr : outcome;

    storeFbWish(FbWish::always);
    connection_.fbStart([this, caller = owner.watch(), later](bool loggedIn) {
        // A failed login turns the wish to never, even if the caller is gone by then.
        if (!loggedIn) storeFbWish(FbWish::never);
        if (caller.alive()) call(later, loggedIn);
    });
    if (isStuck) call(outcome, false);
}

FbWish Data::fbConnectType(FbWish kind) {
    // A stored never is left as it is: asking for automatic then returns never, while with nothing
    // stored automatic is stored and returned.
    if (fbConnect() != FbWish::never) fbConnect(kind);
    return fbConnect().value_or(kind);
}

}  // namespace tilepop
