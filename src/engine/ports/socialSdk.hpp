#pragma once

#include "engine/lifetime.hpp"
#include "engine/time.hpp"

#include <optional>
#include <string>

namespace tilepop {

struct SocialAddresses {
    std::string dialogs;   ///< The name of a dialog is appended to it.
    std::string graph;     ///< A path such as "me/friends" is appended to it.
    std::string redirect;  ///< Where every dialog ends. Nothing ever loads it.
};

struct AccessToken {
    std::string appId;
    std::string userId;
    std::string token;  ///< A secret: never log it.
    std::string expiration;
    EpochSeconds lastRefreshed = 0;
};

/// The social network's SDK for phones. It never calls back from inside a call.
class SocialSdk {
public:
    /// Hears "login", "loginFailed", "loginCancelled" or "logout".
    using Listener = std::function<void(const std::string& phase)>;

    virtual ~SocialSdk() = default;

    virtual void init(const std::string& appId, const SocialAddresses& addresses, Callback ready) = 0;
    virtual bool isActive() const = 0;

    virtual void login(const std::string& scope, Listener listener) = 0;
    virtual void logout() = 0;
    /// Replaces the listener of the last login.
    virtual void listen(Listener listener) = 0;
    virtual std::optional<AccessToken> accessToken() const = 0;

    virtual bool isAppInstalled() const { return false; }
    virtual void publishInstall() {}
};

}  // namespace tilepop
