#pragma once

#include "server/base/listener.hpp"

#include <array>

namespace tilepop::server {

struct SocialAccount {
    int id;
    const char* name;
};

inline constexpr std::array<SocialAccount, 4> socialAccounts{
    {{1001, "Alex Tester"}, {1002, "Bella Tester"}, {1003, "Chris Tester"}, {1004, "Dana Tester"}}};

/// The address that ends a dialog with `answer`. Throws `Refusal` unless the `redirect_uri` is on this server, so
/// that no link can hand a token to another site.
std::string endOfDialog(const Request& request, JsonView answer);

/// The page of the dialog that the request names; `user` is who is logged in, if anybody.
std::optional<Page> dialogPage(const Request& request, const SocialAccount* user);

}  // namespace tilepop::server
