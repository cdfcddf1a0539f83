#pragma once

#include "engine/lifetime.hpp"
#include "engine/ports/http.hpp"
#include "engine/ports/socialSdk.hpp"
#include "umbo/value.hpp"

namespace tilepop::umbo {

struct FbSettings {
    std::string appId;
    std::string sdk = "v4.0";
    std::string scope = "public_profile";
    std::string inapps;  ///< The address of the canvas payments' pack pages, to which a pack id is appended.
    SocialAddresses addresses;
};

struct FbEvent {
    std::string type;  ///< "session", "dialog" or "error".
    /// Of a session "login", "loginFailed", "loginCancelled" or "logout"; of a dialog its action; of an error "me".
    std::string phase;
    Value response;  ///< A dialog's answer, or the details of a login. It may hold a token: never log it.
};

struct GraphReply {
    bool isError = false;
    int status = 0;
    JsonDocument response;
    std::string error;  ///< "not_authorithed" or "unknown".
};

struct FbPermission {
    bool granted = false;
    std::optional<std::string> status;
};

/// The game's only way to the social network. This class is the body for platforms that have none: it is never active
/// and calls no callback. The others derive from it.
class Fb {
public:
    using Listener = std::function<void(const FbEvent&)>;
    using OnGraph = std::function<void(const GraphReply&)>;
    using OnPermission = std::function<void(const FbPermission&)>;

    virtual ~Fb() = default;

    // NOLINTBEGIN(performance-unnecessary-value-param): the bodies that derive keep the callbacks they are given.
    virtual void init(const FbSettings&, const Owner&, Callback /*ready*/) {}
    virtual bool isActive() const { return false; }
    virtual bool isConnected() const { return false; }

    /// The listener hears the outcome, and later events until another replaces it.
    virtual void login(const std::string& /*scope*/, const Owner&, Listener) {}
    virtual void logout() {}
    virtual void setFBConnectListener(const Owner&, Listener) {}

    virtual std::optional<AccessToken> getCurrentAccessToken() const { return std::nullopt; }
    std::optional<AccessToken> session() const { return isActive() ? getCurrentAccessToken() : std::nullopt; }

    /// One request to the Graph API, such as "me/friends".
    virtual void request(const std::string& /*path*/, HttpMethod, const Params&, const Owner&, OnGraph) {}

    /// Reports whether a permission is granted; `permission` asks the player for one that is not.
    virtual void hasPermission(const std::string& /*name*/, const Owner&, OnPermission) {}
    virtual void permission(const std::string& /*name*/, const Owner&, OnPermission) {}

    /// "link" takes `link`; "requests" takes `message`, `filter`, `to`, `data`, `actionType` and `objectId`.
    virtual void showDialog(const std::string& /*action*/, const Params&, const Owner&, Listener) {}

    // NOLINTEND(performance-unnecessary-value-param)

    virtual bool isFacebookAppEnabled() const { return false; }
    virtual void publishInstall() {}
};

}  // namespace tilepop::umbo
