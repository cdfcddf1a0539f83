#pragma once

#include "core/shell.hpp"
#include "drive/game.hpp"
#include "server/server.hpp"

#include <gtest/gtest.h>

namespace tilepop {

/// A real server that honours test purchases and plays the social network.
server::Server generousServer();

struct CustomerOptions {
    DeviceKind platform = DeviceKind::simulator;
    std::string deviceId = "first";
    bool online = true;
    MemoryFiles files;
};

/// A player on a real server, in a game whose levels give one move and cannot be won.
class Customer : public drive::Game {
public:
    Shell& shell;
    Data& data;
    /// While it is off, no request arrives.
    bool online;
    /// Replies that take the place of the server's, by the end of the address.
    std::map<std::string, std::string> replies{{"configs", "{}"}};

    /// Waits for the home page.
    explicit Customer(const server::Server& server, const CustomerOptions& options = {});

    int gold() const { return data.get(udata::gold); }
    std::string text(std::string_view key) const { return shell.ui.LOC(key); }

    /// Waits for a text or a picture to come to rest, taps it, and lets what follows settle.
    void pick(std::string_view name);
    void pressPlay() { pick("play-btn.png"); }
    /// Taps the price of the pack that is listed first.
    void pickFirstPack();
    /// Starts a level and plays until the window offers more moves.
    void runOutOfMoves();
};

}  // namespace tilepop
