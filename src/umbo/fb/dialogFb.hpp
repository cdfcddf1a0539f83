#pragma once

#include "umbo/fb/graphFb.hpp"

namespace tilepop {
class WebViews;
}

namespace tilepop::umbo {

/// How a web dialog ended.
struct DialogAnswer {
    std::string query;  ///< The query or fragment of the redirect, not yet decoded.
    Value failure;      ///< `code` and `message`, when a page could not be loaded.

    /// The decoded value of the first parameter with exactly this name.
    std::optional<std::string> parameter(std::string_view name) const;
    /// The form that listeners are given.
    Value response() const;
};

/// What the phone and desktop bodies share: the routing of events, and dialogs in a web view.
class DialogFb : public GraphFb {
public:
    void setFBConnectListener(const Owner& owner, Listener listener) override;
    void showDialog(const std::string& action, const Params& params, const Owner& owner, Listener callback) override;

    /// The one handler of a type of event.
    Listener on(const std::string& type) const;
    /// Replaces it; an empty one removes it.
    void on(const std::string& type, Listener handler) { on_[type] = std::move(handler); }

protected:
    DialogFb(Engine& engine, Log& log, WebViews& webViews) : GraphFb{engine, log}, webViews_{webViews} {}

    void review(GraphReply& reply) override;

    /// Hands an event to the handler of its type, and then to the connect listener or, failing that, `initListener_`.
    void route(const FbEvent& event);
    /// Without a listener, the connect listener stays as it is.
    void keepListener(const Owner& owner, Listener listener);
    void webDialog(const FbDialog& dialog, std::function<void(const DialogAnswer&)> callback);

    Listener initListener_;

private:
    WebViews& webViews_;
    std::map<std::string, Listener> on_;
    Listener connectListener_;
};

}  // namespace tilepop::umbo
