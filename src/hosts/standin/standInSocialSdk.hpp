#pragma once

#include "engine/ports/socialSdk.hpp"
#include "umbo/fb/desktopFb.hpp"

namespace tilepop {

/// A phone's social SDK that logs in the way the desktop does, in a web view. Its login ends with the run.
class StandInSocialSdk final : public SocialSdk, public Owner {
public:
    StandInSocialSdk(Engine& engine, WebViews& webViews);

    void init(const std::string& appId, const SocialAddresses& addresses, Callback ready) override;
    bool isActive() const override { return web_.isActive(); }

    void login(const std::string& scope, Listener listener) override;
    void logout() override { web_.logout(); }
    void listen(Listener listener) override { listener_ = std::move(listener); }
    std::optional<AccessToken> accessToken() const override { return web_.getCurrentAccessToken(); }

private:
    Engine& engine_;
    umbo::Log log_;
    umbo::DesktopFb web_;
    Listener listener_;
};

}  // namespace tilepop
