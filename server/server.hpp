#pragma once

#include "server/options.hpp"

#include <memory>

namespace tilepop::server {

/// The game server. It answers on threads of its own from its construction to its destruction.
class Server {
public:
    /// Throws when the database, the "config" document or the port cannot be had.
    explicit Server(const Options& options);
    ~Server();

    /// Such as "http://127.0.0.1:8080".
    std::string address() const;
    int port() const;

    /// Stops the clock at this second. Any thread may call it.
    void setNow(EpochSeconds now);

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation_;
};

}  // namespace tilepop::server
