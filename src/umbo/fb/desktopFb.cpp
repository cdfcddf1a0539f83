/*
 * Logs the player in through a web dialog and keeps the resulting session in memory. A login takes
 * two steps: the dialog's redirect brings a token, and a Graph request made with that token brings
 * the user id and name. The session is stored only after both have succeeded. A permission request
 * opens the same dialog with another scope and renews the token of the session at hand. init must
 * come first, because authorise opens no dialog without the settings.
 */
#include "umbo/fb/desktopFb.hpp"

#include "engine/engine.hpp"

namespace tilepop::umbo {
namespace {

// Turns the list inside out: the entries email/granted and user_friends/declined become
// {"declined": ["user_friends"], "granted": ["email"]}. Entries without a status text are gathered
// under the empty key.
Params namesByStatus(JsonView permissionList) {
    std::map<std::string, std::vector<Value>> names;
    for (const JsonView entry : permissionList.items()) {
        names[entry["status"].text().value_or("")].emplace_back(entry["permission"]);
    }
    return {names.begin(), names.end()};
}

}  // namespace

void DesktopFb::init(const FbSettings& settings, const Owner& owner, Callback ready) {
    app_ = settings;
    if (!ready) return;
    // Besides the direct call below, `ready` runs again on each event that is routed while no
    // connect listener is set.
    initListener_ = owner.guard([ready](const FbEvent&) { ready(); });
    ready();
}

void DesktopFb::login(const std::string& scope, const Owner& owner, Listener listener) {
    keepListener(owner, std::move(listener));
    Params params;
    if (!scope.empty()) params.emplace("scope", scope);
    authorise(params, [this](const DialogAnswer& answer) { onLoginAnswer(answer); });
}

void DesktopFb::logout() {
    session_.reset();
    route({.type = "session", .phase = "logout"});
}

std::optional<AccessToken> DesktopFb::getCurrentAccessToken() const {
    if (!app_ || !session_) return std::nullopt;
    return AccessToken{app_->appId, session_->uid, session_->token, session_->expire, session_->last};
}

void DesktopFb::permission(const std::string& name, const Owner& owner, OnPermission callback) {
    if (callback) callback = owner.guard(callback);
    // The state is only logged, and the dialog opens whatever it says. Without a token, or when
    // the list cannot be read, hasPermission does not call back and no dialog opens.
    hasPermission(name, owner, [this, name, callback](const FbPermission& state) {
        log_.debug("permission <<", name, state.granted, state.status);
        authorise({{"scope", name}, {"auth_type", "rerequest"}},
                  [this, name, callback](const DialogAnswer& answer) { onPermissionAnswer(answer, name, callback); });
    });
}

void DesktopFb::authorise(Params params, std::function<void(const DialogAnswer&)> callback) {
    if (!app_) {
        log_.warning("login:no app config");
        return;
    }
    // With the response type `token`, the redirect itself carries the access token, which is where
    // withTokenOf looks for it.
    params.insert({{"client_id", app_->appId}, {"response_type", "token"}});
    webDialog({"oauth", std::move(params)}, std::move(callback));
}

// Works on a copy: a login passes an empty session, a permission request the present one, whose
// uid and name are thereby kept. A missing parameter becomes an empty text, so callers must check
// the token before they store the result.
DesktopFb::Session DesktopFb::withTokenOf(const DialogAnswer& answer, Session session) const {
    session.token = answer.parameter("access_token").value_or("");
    session.expire = answer.parameter("data_access_expiration_time").value_or("");
    session.last = engine_.clock.now();
    return session;
}

void DesktopFb::onLoginAnswer(const DialogAnswer& answer) {
    if (const auto error = answer.parameter("error")) {
        const auto reason = answer.parameter("error_reason");
        log_.warning("login:error", error, answer.parameter("error_code"), reason);
        // A missing reason compares unequal to the text, so an error without one counts as a
        // failure and not as a cancellation.
        route({.type = "session", .phase = reason == "user_denied" ? "loginCancelled" : "loginFailed"});
        return;
    }

    const Session session = withTokenOf(answer, {});
    // The token is passed by hand because request() would take it from session_, which does not
    // hold this login yet.
    engine_.http.send({.url = graph("me", {{"access_token", session.token}, {"fields", "id,name,permissions"}})}, *this,
                      [this, session](const HttpResponse& response) { onProfile(session, response); });
}

void DesktopFb::onProfile(Session session, const HttpResponse& response) {
    const JsonDocument profile = JsonDocument::parse(response.body).value_or(JsonDocument{});
    const auto uid = idText(profile["id"]);
    // An answer with neither `error` nor `access_token` gets this far with an empty token and is
    // turned away here. An earlier session stays as it was.
    if (response.isError || response.status != 200 || !uid || session.token.empty()) {
        route({.type = "error", .phase = "me"});
        return;
    }

    session.uid = *uid;
    session.name = profile["name"].text().value_or("");
    // Stored before the event goes out, so that a listener can already make requests with the new
    // token.
    session_ = session;
    const Params fields{{"uid", session.uid},
                        {"name", session.name},
                        {"token", session.token},
                        {"expire", session.expire},
                        {"last", session.last}};
    const Params details{{"session", fields}, {"permissions", namesByStatus(profile["permissions"]["data"])}};
    route({.type = "session", .phase = "login", .response = details});
}

void DesktopFb::onPermissionAnswer(const DialogAnswer& answer, const std::string& name, const OnPermission& callback) {
    const Session renewed = withTokenOf(answer, session_.value_or(Session{}));
    // A dialog that ends without a token leaves the current session untouched, and the callback
    // gets an empty permission.
    if (renewed.token.empty()) {
        call(callback, FbPermission{});
        return;
    }

    // Must precede hasPermission, which reads the token from session_. The list is fetched anew
    // because the token alone does not tell whether the permission was given.
    session_ = renewed;
    if (callback) hasPermission(name, *this, callback);
    route({.type = "session", .phase = "login", .response = Params{{"token", renewed.token}}});
}

}  // namespace tilepop::umbo
