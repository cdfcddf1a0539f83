/*
 * Fetches a player's profile from a social network over HTTP, and turns every failure on the way
 * into an empty document.
 */
#include "server/social/graphClient.hpp"

#include "engine/time.hpp"

#include <httplib.h>

namespace tilepop::server {

JsonDocument fetchProfile(const std::string& graph, const std::string& accessToken) {
    constexpr auto patience = 5s;
    // Splits the base address, since the client takes the origin alone. A base whose path is
    // `/social/graph/` gives `/social/graph`, without the last slash, so the request goes to
    // `/social/graph/me`.
    const std::regex originAndPath{"(https?://[^/]+)(/.*?)?/?"};
    std::smatch address;
    if (!std::regex_match(graph, address, originAndPath)) return {};

    httplib::Client client{address.str(1)};
    client.set_connection_timeout(patience);
    client.set_read_timeout(patience);
    const httplib::Params query{{"access_token", accessToken}, {"fields", "id,name,picture"}};
    const httplib::Result reply = client.Get(address.str(2) + "/me", query, httplib::Headers{});
    // `reply` is false when no answer came at all, so it is tested before the status is read.
    if (!reply || reply->status != 200) return {};
    return JsonDocument::parse(reply->body).value_or(JsonDocument{});
}

}  // namespace tilepop::server
