#pragma once

#include "data/data.hpp"
#include "hosts/headless/headlessHost.hpp"
#include "umbo/device.hpp"

#include <gmock/gmock.h>

namespace tilepop {

/// A social network where the login always ends in `loginPhase`, and the player has one friend.
class FakeFb final : public umbo::Fb {
public:
    std::string loginPhase = "login";

    void init(const umbo::FbSettings&, const Owner&, Callback ready) override;
    bool isActive() const override { return active_; }
    bool isConnected() const override { return connected_; }
    void login(const std::string&, const Owner&, Listener listener) override;
    std::optional<AccessToken> getCurrentAccessToken() const override;
    void hasPermission(const std::string&, const Owner&, OnPermission callback) override {
        callback({.granted = true});
    }
    void request(const std::string&, HttpMethod, const umbo::Params&, const Owner&, OnGraph callback) override;

private:
    bool active_ = false;
    bool connected_ = false;
};

struct NotedNotifications final : umbo::Notifications {
    std::map<std::string, EpochSeconds> pending;

    void set(const std::string& id, EpochSeconds time, const umbo::Params&) override { pending[id] = time; }
    void remove(const std::string& id) override { pending.erase(id); }
    void clear() override { pending.clear(); }
};

JsonDocument parsed(std::string_view text);

/// A hub with small documents of its own, and a server that answers each method from `replies`.
class HubTest : public testing::Test, public HeadlessHost {
public:
    using Texts = std::vector<std::string>;

    HubTest();

    /// Makes the hub anew from what is in the files.
    void restart();
    void package(const std::string& id, std::string text);
    /// Runs until all that can be answered is.
    void settle() { wait(1s); }
    /// Logs in, lets the first exchange end and forgets its requests.
    void logIn();
    /// Starts a login as that player, with that name if any, and lets it settle: after a restart or `disconnect`, a
    /// switch of player.
    void logInAs(const std::string& player, const std::string& name = {});
    /// Answers a request that `held` has kept open.
    void answer(const std::string& method, std::string reply);
    /// The posts since the last call, each as "method?body" without the token, and without the request's id unless
    /// `withIds`.
    Texts posted();

    umbo::Log log{system};
    umbo::Device device{engine, log};
    FakeFb fb;
    NotedNotifications reminders;
    std::unique_ptr<Data> data;
    Scope owner;

    std::map<std::string, std::string> replies;  ///< A method that is not here is answered with an empty object.
    std::set<std::string> held;                  ///< Methods whose requests stay open.
    bool withIds = false;
};

}  // namespace tilepop
