/*
 * Passes calls on to the page's script and turns the records that come back into events and
 * permissions. The session lives in the page, and getCurrentAccessToken fetches it anew at each
 * call. With that token the inherited request and hasPermission work over HTTP from here, whereas
 * api leaves the request to the page. Callbacks of single calls are wrapped by Bridge::answer,
 * those of registrations by Bridge::listener.
 */
#include "umbo/fb/pageFb.hpp"

namespace tilepop::umbo {
namespace {

// A record without a type or phase still reaches the listener, with empty texts in their place.
Bridge::Hear toEvents(Fb::Listener listener) {
    return [listener = std::move(listener)](const JsonDocument& record) {
        call(listener, FbEvent{.type = record["type"].text().value_or(""),
                               .phase = record["phase"].text().value_or(""),
                               .response = record["response"]});
    };
}

Bridge::Hear withoutValue(Callback action) {
    return [action = std::move(action)](const JsonDocument&) { call(action); };
}

}  // namespace

PageFb::PageFb(Engine& engine, Log& log, PageScripts& page) : GraphFb{engine, log}, bridge_{page, "umbo_fb_js"} {
    const auto drop = [this](JsonView event) { log_.debug("event:no handler for ", event["handler"].text()); };
    // Done at construction, so the handler is in place before init can be called. It only logs the
    // name of the handler that an event was meant for.
    bridge_.call("listen", Bridge::listener(*this, drop));
}

void PageFb::init(const FbSettings& settings, const Owner& owner, Callback ready) {
    // Kept here as well as sent to the page, because graph() builds its addresses from app_.
    app_ = settings;
    bridge_.call("init", Bridge::answer(owner, withoutValue(std::move(ready))),
                 Params{{"appId", settings.appId},
                        {"sdk", settings.sdk},
                        {"scope", settings.scope},
                        {"inapps", settings.inapps},
                        {"dialogs", settings.addresses.dialogs},
                        {"graph", settings.addresses.graph},
                        {"redirect", settings.addresses.redirect}});
}

void PageFb::login(const std::string& scope, const Owner& owner, Listener listener) {
    bridge_.call("login", Bridge::answer(owner, toEvents(std::move(listener))), scope);
}

void PageFb::setFBConnectListener(const Owner& owner, Listener listener) {
    bridge_.call("setFBConnectListener", Bridge::listener(owner, toEvents(std::move(listener))));
}

std::optional<AccessToken> PageFb::getCurrentAccessToken() const {
    const JsonDocument record = bridge_.call("getCurrentAccessToken");
    // Anything but an object means that there is no session. An object without a `token` still
    // gives an AccessToken, with an empty text, which request() then refuses.
    if (!record.isObject()) return std::nullopt;
    return AccessToken{.appId = record["appId"].text().value_or(""),
                       .userId = idText(record["userId"]).value_or(""),
                       .token = record["token"].text().value_or(""),
                       .expiration = record["expiration"].text().value_or("")};
}

void PageFb::permission(const std::string& name, const Owner& owner, OnPermission callback) {
    // Built up front so that the callback is moved just once; the lambda below carries the wrapped
    // answer. `granted` must be exactly true, so a record without it counts as a refusal.
    const auto answer = Bridge::answer(owner, [callback = std::move(callback)](JsonView record) {
        call(callback, FbPermission{record["granted"].flag() == true, record["status"].text()});
    });
    // The present state is only logged, and the page is asked even if it is granted. If
    // hasPermission does not call back, for want of a token or a readable list, the page is not
    // asked.
    hasPermission(name, owner, [this, name, answer](const FbPermission& state) {
        log_.debug("permission <<", name, state.granted, state.status);
        bridge_.call("permission", name, answer, true);
    });
}

void PageFb::showDialog(const std::string& action, const Params& params, const Owner& owner, Listener listener) {
    log_.debug("showDialog <<", action, Value{params}.dump());
    // Both "requests" and "apprequests" are accepted here, while FbDialog::of knows only the
    // first.
    const auto dialog = FbDialog::of(action == "apprequests" ? "requests" : action, params);
    // The listener is not called for an unknown action.
    if (!dialog) return log_.warning("showDialog:invalid action", action);
    // The listener gets the type and phase that the page reports, whereas DialogFb sets them
    // itself to "dialog" and the action.
    bridge_.call("showDialog", dialog->name, dialog->params, Bridge::answer(owner, toEvents(std::move(listener))));
}

void PageFb::ready(const Owner& owner, Callback action) {
    bridge_.call("ready", Bridge::answer(owner, withoutValue(std::move(action))));
}

void PageFb::purchase(const std::string& product, const std::string& callbackName) {
    bridge_.call("purchase", product, callbackName);
}

// Registers an action under a name; purchase refers to it by passing the same name as
// `callbackName`.
void PageFb::_callback(const std::string& name, const Owner& owner, Bridge::Hear action) {
    bridge_.call("_callback", name, Bridge::listener(owner, std::move(action)));
}

// Unlike request(), this adds no token of its own, and the reply goes to the callback without
// passing review.
void PageFb::api(const std::string& path, const std::string& method, const Params& params, const Owner& owner,
                 Bridge::Hear callback) {
    bridge_.call("api", path, method, params, Bridge::answer(owner, std::move(callback)));
}

}  // namespace tilepop::umbo
