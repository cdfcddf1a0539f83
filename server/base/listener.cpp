#include "server/base/listener.hpp"

#include "engine/time.hpp"
#include "server/base/boundedStream.hpp"

#include <fmt/format.h>

namespace tilepop::server {
namespace {

constexpr std::size_t workers = 16;
constexpr std::size_t largestBody = 64 << 10;
constexpr std::size_t largestHead = 16 << 10;
constexpr auto longestRequest = 10s;
constexpr auto longestSilence = 2s;

enum Status { noContent = 204, found = 302, badRequest = 400, unsupportedType = 415, failure = 500 };

Response outcome(const Listener::Handler& handler, const httplib::Request& request, std::string_view parameters) {
    try {
        return handler({.name = request.matches.str(1),
                        .origin = "http://" + request.get_header_value("Host"),
                        .form = Form{parameters}});
    } catch (const Refusal&) {
        return Response::html({.title = "This request is not valid"}, badRequest);
    } catch (const std::exception& problem) {
        fmt::print(stderr, "{} failed: {}\n", request.path, problem.what());
        return {.status = failure};
    }
}

void send(const Response& response, httplib::Response& out) {
    out.status = response.status;
    if (!response.body.empty()) out.set_content(response.body, response.type);
    if (!response.location.empty()) out.set_header("Location", response.location);
}

/// A body is a plain form. A compressed one could unfold to any size.
httplib::Server::HandlerResponse refusePacked(const httplib::Request& request, httplib::Response& out) {
    using enum httplib::Server::HandlerResponse;
    if (!request.has_header("Content-Encoding") && !request.is_multipart_form_data()) return Unhandled;
    out.status = unsupportedType;
    return Handled;
}

}  // namespace

Response Response::json(JsonView value, int status) {
    return {.status = status, .type = "application/json", .body = value.dump()};
}

Response Response::html(const Page& page, int status) {
    return {.status = status, .type = "text/html; charset=utf-8", .body = page.html()};
}

Response Response::redirect(std::string address) {
    return {.status = found, .location = std::move(address)};
}

class Listener::Socket final : public httplib::Server {
public:
    /// The library lets five connections wait, and a sixth would try again only after a second.
    void lengthenQueue() { ::listen(svr_sock_, SOMAXCONN); }

private:
    /// An idle connection would hold a worker, so each carries one request.
    bool process_and_close_socket(socket_t socket) override {
        const bool isServed =
            httplib::detail::process_client_socket(socket, longestSilence.count(), 0, write_timeout_sec_, 0,
                                                   [this](httplib::Stream& stream) { return serve(stream); });
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return isServed;
    }

    bool serve(httplib::Stream& stream) {
        BoundedStream bounded{stream, largestHead + largestBody, longestRequest};
        // A list of ranges could ask for the same bytes thousands of times over.
        const auto sendWhole = [](httplib::Request& request) {
            request.ranges.clear();
            request.headers.erase("Range");
        };
        bool isClosed = false;
        return process_request(bounded, true, isClosed, sendWhole);
    }
};

Listener::Listener() : socket_{std::make_unique<Socket>()} {
    socket_->new_task_queue = [] { return new httplib::ThreadPool{workers}; };
    socket_->set_payload_max_length(largestBody);
    socket_->set_pre_routing_handler(refusePacked);
    socket_->set_tcp_nodelay(true);
    // In place of the library's SO_REUSEPORT, under which a second server would silently share the port.
    socket_->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    // A caller proves itself by a token and never by a cookie, so no origin gains anything by being let in.
    socket_->set_default_headers(
        {{"Access-Control-Allow-Origin", "*"}, {"Cache-Control", "no-cache"}, {"X-Content-Type-Options", "nosniff"}});
    socket_->Options(".{1,64}", [](const httplib::Request&, httplib::Response& out) {
        out.status = noContent;
        out.set_header("Access-Control-Allow-Methods", "GET, HEAD, POST");
        out.set_header("Access-Control-Allow-Headers", "Content-Type");
    });
}

Listener::~Listener() {
    if (!thread_.joinable()) return;
    socket_->stop();
    thread_.join();
}

void Listener::get(const std::string& pattern, Handler handler) {
    socket_->Get(pattern, [handler = std::move(handler)](const httplib::Request& request, httplib::Response& out) {
        const std::size_t mark = request.target.find('?');
        send(outcome(handler, request, mark == std::string::npos ? "" : request.target.substr(mark + 1)), out);
    });
}

void Listener::post(const std::string& pattern, Handler handler) {
    socket_->Post(pattern, [handler = std::move(handler)](const httplib::Request& request, httplib::Response& out,
                                                          const httplib::ContentReader& read) {
        // Left to itself, the library would take a form of 8 KB at most.
        std::string body;
        const bool isWhole = read([&body](const char* bytes, std::size_t count) {
            body.append(bytes, count);
            return true;
        });
        if (isWhole) send(outcome(handler, request, body), out);
    });
}

void Listener::serveFolder(const std::filesystem::path& folder) {
    if (!socket_->set_mount_point("/", folder)) throw std::runtime_error{folder.string() + " is not a folder"};
    socket_->set_file_extension_and_mimetype_mapping("ogg", "audio/ogg");
}

void Listener::start(const std::string& host, int port) {
    host_ = host;
    port_ = port == 0 ? socket_->bind_to_any_port(host) : port;
    const bool isBound = port == 0 ? port_ > 0 : socket_->bind_to_port(host, port);
    if (!isBound) throw std::runtime_error{fmt::format("cannot listen on {}, port {}", host, port)};
    socket_->lengthenQueue();

    thread_ = std::thread{[this] { socket_->listen_after_bind(); }};
    // Until it runs it would not hear `stop`.
    while (!socket_->is_running()) std::this_thread::yield();
}

std::string Listener::address() const {
    const bool isVersion6 = host_.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isVersion6 ? "[" + host_ + "]" : host_, port_);
}

}  // namespace tilepop::server
