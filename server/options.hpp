#pragma once

#include "engine/time.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace tilepop::server {

struct Options {
    /// Where the database lies; without a folder it lives in memory and ends with the server.
    std::filesystem::path data;
    /// The documents that are served and that hold the rules; without a folder, those of the built assets.
    std::filesystem::path documents;
    /// A folder of static files to serve from the root.
    std::filesystem::path web;

    std::string host = "127.0.0.1";
    int port = 0;  ///< 0 takes a free one.

    bool testPurchases = false;  ///< Honours orders, whose receipts it cannot verify.
    bool developer = false;      ///< Honours "devReset".
    bool social = false;         ///< Plays the social network as well.
    /// The Graph base address of the social network that vouches for social logins when `social` is off.
    std::string graph;

    /// Stops the clock at this second; `Server::setNow` moves it.
    std::optional<EpochSeconds> now;
};

}  // namespace tilepop::server
