#pragma once

#include "umbo/bridge.hpp"
#include "umbo/fb/graphFb.hpp"

namespace tilepop::umbo {

/// The body for the HTML5 build: a thin layer over the page's bridge `umbo_fb_js`.
class PageFb final : public GraphFb {
public:
    PageFb(Engine& engine, Log& log, PageScripts& page);

    void init(const FbSettings& settings, const Owner& owner, Callback ready) override;
    bool isActive() const override { return asks("isActive"); }
    bool isConnected() const override { return asks("isConnected"); }

    void login(const std::string& scope, const Owner& owner, Listener listener) override;
    void logout() override { bridge_.call("logout"); }
    void setFBConnectListener(const Owner& owner, Listener listener) override;
    std::optional<AccessToken> getCurrentAccessToken() const override;

    /// Asks the player even for a permission that is granted already.
    void permission(const std::string& name, const Owner& owner, OnPermission callback) override;
    void showDialog(const std::string& action, const Params& params, const Owner& owner, Listener listener) override;

    bool isFacebookAppEnabled() const override { return asks("isFacebookAppEnabled"); }
    void publishInstall() override { bridge_.call("publishInstall"); }

    /// Runs `action` once the page's SDK is ready.
    void ready(const Owner& owner, Callback action);
    /// Starts a canvas payment, whose outcome goes to the action registered under `callbackName`.
    void purchase(const std::string& product, const std::string& callbackName);
    void _callback(const std::string& name, const Owner& owner, Bridge::Hear action);
    /// A Graph request that the page's SDK makes.
    void api(const std::string& path, const std::string& method, const Params& params, const Owner& owner,
             Bridge::Hear callback);

private:
    bool asks(std::string_view question) const { return bridge_.call(question).flag() == true; }

    Bridge bridge_;
};

}  // namespace tilepop::umbo
