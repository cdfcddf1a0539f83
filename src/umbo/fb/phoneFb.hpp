#pragma once

#include "umbo/fb/dialogFb.hpp"

namespace tilepop::umbo {

class Device;

/// The body for phones, where the login is the SDK's. It leaves the game for a while, so the application events are
/// paused until it is over.
class PhoneFb final : public DialogFb {
public:
    PhoneFb(Engine& engine, Log& log, WebViews& webViews, SocialSdk& sdk, Device& device)
        : DialogFb{engine, log, webViews}, sdk_{sdk}, device_{device} {}

    void init(const FbSettings& settings, const Owner& owner, Callback ready) override;
    bool isActive() const override { return sdk_.isActive(); }
    bool isConnected() const override { return session().has_value(); }

    void login(const std::string& scope, const Owner& owner, Listener listener) override;
    void logout() override { sdk_.logout(); }
    void setFBConnectListener(const Owner& owner, Listener listener) override;
    std::optional<AccessToken> getCurrentAccessToken() const override { return sdk_.accessToken(); }

    void permission(const std::string& name, const Owner& owner, OnPermission callback) override;

    bool isFacebookAppEnabled() const override { return sdk_.isAppInstalled(); }
    void publishInstall() override { sdk_.publishInstall(); }

private:
    SocialSdk::Listener sessionListener();
    void endLogin();

    SocialSdk& sdk_;
    Device& device_;
    bool inLogin_ = false;
};

}  // namespace tilepop::umbo
