#pragma once

#include "umbo/fb/dialogFb.hpp"

namespace tilepop::umbo {

/// The body for the desktop, which has no SDK: the login is a web dialog, and its token is kept here, in memory.
class DesktopFb final : public DialogFb {
public:
    DesktopFb(Engine& engine, Log& log, WebViews& webViews) : DialogFb{engine, log, webViews} {}

    /// Calls `ready` before it returns.
    void init(const FbSettings& settings, const Owner& owner, Callback ready) override;
    bool isActive() const override { return app_.has_value(); }
    bool isConnected() const override { return session_.has_value(); }

    void login(const std::string& scope, const Owner& owner, Listener listener) override;
    void logout() override;
    std::optional<AccessToken> getCurrentAccessToken() const override;

    /// Asks even for a permission that is granted already.
    void permission(const std::string& name, const Owner& owner, OnPermission callback) override;

    bool isFacebookAppEnabled() const override { return true; }

private:
    struct Session {
        std::string uid;
        std::string name;
        std::string token;
        std::string expire;
        EpochSeconds last = 0;
    };

    void authorise(Params params, std::function<void(const DialogAnswer&)> callback);
    Session withTokenOf(const DialogAnswer& answer, Session session) const;
    void onLoginAnswer(const DialogAnswer& answer);
    void onProfile(Session session, const HttpResponse& response);
    void onPermissionAnswer(const DialogAnswer& answer, const std::string& name, const OnPermission& callback);

    std::optional<Session> session_;
};

}  // namespace tilepop::umbo
