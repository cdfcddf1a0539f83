#pragma once

#include "scenes/makerLinks.hpp"

#include <string_view>

/// The settings of the product. The addresses are harmless ones, for a release to replace.
namespace tilepop::config {

inline constexpr std::string_view appName = "Tilepop";
inline constexpr std::string_view appVersion = "1.0.16";
inline constexpr std::string_view appPackageId = "com.example.tilepop";
inline constexpr std::string_view mode = "release";
inline constexpr std::string_view build = "local";

/// The game server; the stand-in listens here by default.
inline constexpr std::string_view apiHost = "http://127.0.0.1:8080";
inline constexpr std::string_view resourceHost = "https://res.tilepop.example";
inline constexpr std::string_view apiPath = "/tilepop/";

inline constexpr std::string_view fbAppId = "0";
/// The social network's addresses, on the game server's host, whose stand-in plays the network too.
inline constexpr std::string_view fbDialogPath = "/social/dialog/";
inline constexpr std::string_view fbGraphPath = "/social/graph/";
inline constexpr std::string_view fbRedirectPath = "/social/done";

inline constexpr MakerLinks maker{.mailbox = "support@tilepop.example",
                                  .webHost = "www.tilepop.example",
                                  .apple = "0",
                                  .google = "com.example",
                                  .amazon = appPackageId};

}  // namespace tilepop::config
