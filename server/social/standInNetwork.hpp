#pragma once

#include "engine/time.hpp"
#include "server/base/listener.hpp"

namespace tilepop::server {

class Database;
struct SocialAccount;

/// Just enough of a social network to try logging in, inviting, sharing and paying. It has four test accounts
/// without passwords, all friends of one another; nothing is posted, delivered or charged.
class StandInNetwork {
public:
    explicit StandInNetwork(Database& database) : database_{database} {}

    /// A dialog's page. Its links end at the caller's `redirect_uri`, with the answer as the query.
    Response dialog(const Request& request, EpochSeconds now);

    Response graph(const Request& request, EpochSeconds now);

    /// The "me" of an access token; an empty document when the token is unknown or too old.
    JsonDocument profile(const std::string& accessToken, EpochSeconds now);

private:
    const SocialAccount* holderOf(const std::string& accessToken, EpochSeconds now);
    Json me(const SocialAccount& account);
    Response allow(const Request& request, EpochSeconds now);

    Database& database_;
};

}  // namespace tilepop::server
