#pragma once

#include "engine/json.hpp"
#include "engine/ports/http.hpp"
#include "hosts/temporaryFolder.hpp"
#include "server/server.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tilepop::server {

/// Somebody who posts forms to a server, with the token of their login.
struct Caller {
    std::string address;
    std::string token;
    std::string uid;

    Json operator()(const std::string& method, const std::string& form = {}) const;
    /// The `error` word of the reply, else its `status`.
    std::string outcome(const std::string& method, const std::string& form = {}) const;
    /// Sends "connect" and takes the session, if one comes.
    Json connect(const std::string& form);
};

Caller logIn(const std::string& address, const std::string& device);

/// A server on loopback with a stopped clock, a few small documents and every flag set.
class ServerTest : public testing::Test {
protected:
    static constexpr EpochSeconds start = 1'700'000'000;

    ServerTest();

    /// Starts the server anew from `options`, on the same port.
    void restart();
    void writeDocument(const std::string& id, const std::string& content) const;

    Caller player(const std::string& device) const { return logIn(server->address(), device); }
    /// A new player who has reached a level.
    Caller player(const std::string& device, int level) const;

    /// Follows no redirect.
    HttpResponse get(const std::string& path) const;
    /// An access token of the stand-in social network.
    std::string accessToken(int account, const std::string& scope = "public_profile") const;
    /// The form of a "connect" with that account.
    std::string socialLogin(int account) const;

    TemporaryFolder data;
    TemporaryFolder documents;
    Options options;
    std::optional<Server> server;
};

}  // namespace tilepop::server
