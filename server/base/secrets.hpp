#pragma once

#include <string>
#include <string_view>

namespace tilepop::server {

/// 128 random bits from the system, in hexadecimal.
std::string randomToken();

/// A one-way hash in hexadecimal: what the database holds in place of a token or a key.
std::string digest(std::string_view text);

}  // namespace tilepop::server
