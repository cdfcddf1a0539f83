#pragma once

#include "engine/json.hpp"

namespace tilepop::server {

/// Asks the social network at the base address `graph` for "me". An empty document unless it answers with one.
JsonDocument fetchProfile(const std::string& graph, const std::string& accessToken);

}  // namespace tilepop::server
