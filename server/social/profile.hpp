#pragma once

#include "engine/json.hpp"

#include <functional>

namespace tilepop::server {

/// Gives the social network's "me" for an access token; an empty document when the network does not vouch for it.
using ProfileSource = std::function<JsonDocument(const std::string& accessToken)>;

}  // namespace tilepop::server
