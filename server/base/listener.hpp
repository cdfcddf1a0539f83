#pragma once

#include "engine/json.hpp"
#include "server/base/form.hpp"
#include "server/base/page.hpp"

#include <filesystem>
#include <functional>
#include <thread>

namespace tilepop::server {

struct Request {
    std::string name;    ///< What the group in the route's pattern matched.
    std::string origin;  ///< The server's address as the caller knows it.
    Form form;           ///< The query of a GET, the body of a POST.
};

struct Response {
    int status = 200;
    std::string type;
    std::string body;
    std::string location;

    static Response json(JsonView value, int status = 200);
    static Response html(const Page& page, int status = 200);
    static Response redirect(std::string address);
};

/// The HTTP side of the server: routes, limits and threads. Pages of any origin may call it.
class Listener {
public:
    /// Runs on any of the listener's threads. A `Refusal` that it throws becomes the status 400.
    using Handler = std::function<Response(const Request&)>;

    Listener();
    /// Finishes the requests under way.
    ~Listener();

    /// The pattern is a regular expression for the whole path. A GET route answers HEAD as well.
    void get(const std::string& pattern, Handler handler);
    void post(const std::string& pattern, Handler handler);
    void serveFolder(const std::filesystem::path& folder);

    /// Throws when the port cannot be had.
    void start(const std::string& host, int port);

    std::string address() const;
    int port() const { return port_; }

private:
    class Socket;

    std::unique_ptr<Socket> socket_;
    std::thread thread_;
    std::string host_;
    int port_ = 0;
};

}  // namespace tilepop::server
