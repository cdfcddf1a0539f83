/*
 * Shows web dialogs and passes their outcome, like other events, to the registered listeners.
 * webDialog opens a page and watches the reports of its view until a load fails or the redirect
 * address is reached, and then hands a DialogAnswer to its callback. showDialog turns that answer
 * into an event, which goes to its own callback or else through route. review looks at the replies
 * of request() and starts a new login when the token is refused.
 */
#include "umbo/fb/dialogFb.hpp"

#include "engine/engine.hpp"
#include "engine/ports/webViews.hpp"
#include "umbo/core.hpp"
#include "umbo/net.hpp"

namespace tilepop::umbo {
namespace {

constexpr int invalidTokenCode = 190;
constexpr Vec2 dialogMargin{25, 190};

// Cuts at the first '?', or at the first '#' if there is no '?': "done?a=1#b=2" gives "a=1#b=2",
// and "done#b=2" gives "b=2".
std::string queryOf(const std::string& url) {
    std::size_t mark = url.find('?');
    if (mark == std::string::npos) mark = url.find('#');
    return mark == std::string::npos ? std::string{} : url.substr(mark + 1);
}

}  // namespace

std::optional<std::string> DialogAnswer::parameter(std::string_view name) const {
    // The "=" belongs to the prefix, so that a search for `error` does not stop at "error_code=5".
    const std::string prefix = std::string{name} + "=";
    // Query and fragment are searched as one list. Values are decoded only after the split, so an
    // encoded "%26" inside one does not cut it in two.
    for (const std::string& pair : Array::split(replaced(query, "#", "&"), "&")) {
        if (pair.starts_with(prefix)) return net::urldecode(pair.substr(prefix.size()));
    }
    return std::nullopt;
}

Value DialogAnswer::response() const {
    if (failure.exists()) return Params{{"error", failure}};
    return net::urldecode(query);
}

void DialogFb::setFBConnectListener(const Owner& owner, Listener listener) {
    // Cleared first because keepListener ignores an empty listener: passing one here removes the
    // old listener.
    connectListener_ = nullptr;
    keepListener(owner, std::move(listener));
}

void DialogFb::keepListener(const Owner& owner, Listener listener) {
    if (listener) connectListener_ = owner.guard(std::move(listener));
}

Fb::Listener DialogFb::on(const std::string& type) const {
    return on_.contains(type) ? on_.at(type) : nullptr;
}

void DialogFb::route(const FbEvent& event) {
    log_.debug("event <<", Value{Params{{"type", event.type}, {"phase", event.phase}}}.dump());
    // `on` returns a copy, so a handler may remove or replace itself while it runs, as PhoneFb
    // does in endLogin.
    call(on(event.type), event);
    call(connectListener_ ? connectListener_ : initListener_, event);
}

void DialogFb::review(GraphReply& reply) {
    // Tested before the status, since a refused token that comes with a status other than 200
    // would otherwise be reported as "unknown".
    if (reply.response["error"]["code"].integer() == invalidTokenCode) {
        log_.warning("token invalid -> re-login");
        // The logout comes first because webDialog adds the current token, if there is one, to the
        // address of the login dialog.
        logout();
        login({}, *this, {});
        reply.isError = true;
        reply.error = "not_authorithed";
    } else if (!reply.isError && reply.status != 200) {
        reply.isError = true;
        reply.error = "unknown";
    }
}

void DialogFb::showDialog(const std::string& action, const Params& params, const Owner& owner, Listener callback) {
    const auto dialog = FbDialog::of(action, params);
    if (!dialog) {
        log_.warning("showDialog:invalid action", action);
        return;
    }

    Listener listener = [this](const FbEvent& event) { route(event); };
    // A callback takes the place of route: the event then reaches neither the handler of its type
    // nor the connect listener.
    if (callback) listener = owner.guard(std::move(callback));
    webDialog(*dialog, [action, listener](const DialogAnswer& answer) {
        listener({.type = "dialog", .phase = action, .response = answer.response()});
    });
}

void DialogFb::webDialog(const FbDialog& dialog, std::function<void(const DialogAnswer&)> callback) {
    const SocialAddresses addresses = app_.value_or(FbSettings{}).addresses;
    Params query = toParams(Value{dialog.params});
    query.insert({{"display", "popup"}, {"redirect_uri", addresses.redirect}});
    if (const auto access = getCurrentAccessToken()) {
        query.insert({{"app_id", access->appId}, {"access_token", access->token}});
    }
    // Matters only when there is no access token; otherwise `app_id` is already set and emplace
    // leaves it alone.
    if (app_) query.emplace("app_id", app_->appId);

    // The margin is taken off on both sides: content of 800 by 1280 leaves 750 by 900.
    const Rect area = Rect::at(dialogMargin, engine_.screen.contentSize() - dialogMargin * 2);
    log_.warning("WW WxH ->", area.width(), area.height());

    const auto watchFor = [redirect = addresses.redirect, callback = std::move(callback)](Node& view,
                                                                                          const WebReport& report) {
        // Only the start is compared, because the redirect comes with its parameters appended.
        // Reports of pages on the way there are ignored.
        if (!report.error && !report.url.starts_with(redirect)) return;
        view.kill();
        if (report.error) {
            callback({.failure = Params{{"code", report.error->code}, {"message", report.error->message}}});
        } else {
            callback({.query = queryOf(report.url)});
        }
    };
    webViews_.open(area, addresses.dialogs + dialog.name + "?" + net::uvt(Value{query}), guard(watchFor));
}

}  // namespace tilepop::umbo
