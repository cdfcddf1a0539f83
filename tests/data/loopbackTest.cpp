/*
 * Runs the game's server client over real sockets against a small HTTP server on the loopback
 * address. The client first pings the root page, then logs in with a form post, and the server
 * sends the received fields back as the session. Whatever was damaged in encoding or decoding
 * would therefore show up in the session's name or picture.
 */
#include "fixture.hpp"
#include "hosts/native/curlHttp.hpp"

#include <httplib.h>

#include <thread>

namespace tilepop {
namespace {

/// A real HTTP server that echoes the key of a login as the player's name.
class EchoServer {
public:
    EchoServer() {
        server_.Get("/", [](const httplib::Request&, httplib::Response&) {});
        server_.Post("/api/connect", [](const httplib::Request& request, httplib::Response& response) {
            const umbo::Params session{{"connected", request.get_param_value("api")},
                                       {"name", request.get_param_value("key")},
                                       {"picture", request.get_param_value("extra[nested]")}};
            response.set_content(umbo::Value{session}.dump(), "application/json");
        });
        // Binding happens here, before the thread starts, because the system picks the port and
        // the address must be complete when the constructor returns.
        address = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread{[this] { server_.listen_after_bind(); }};
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~EchoServer() {
        // Stopping must come before joining: the thread sits in the listen call until the server
        // stops.
        server_.stop();
        thread_.join();
    }

    std::string address;

private:
    httplib::Server server_;
    std::thread thread_;
};

TEST(Loopback, TheClientFindsARealServerAndLogsIn) {
    const EchoServer echo;
    RecordingSystem system;
    umbo::Log log{system};
    Timers timers;
    CurlHttp http;
    umbo::Server client{http, timers, log, {.api = echo.address + "/api/", .ping = echo.address}};

    client.handle<umbo::Server::Active>(client, [&](umbo::Server::Active check) {
        // The key holds characters with a meaning in a form body: an unescaped "&" would end the
        // value and a "+" would arrive as a space. The nested number must travel as the field
        // "extra[nested]" with the text "-5".
        if (check.reachable) client.connect("device", "Ёж & a=b+c", {{"extra", umbo::Params{{"nested", -5}}}}, client);
    });
    client.start();
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!client.connected() && std::chrono::steady_clock::now() < deadline) {
        // The transfer advances by polling on this thread, so the loop has to keep calling it; the
        // deadline turns a lost answer into a failure instead of a hang.
        http.poll();
        std::this_thread::sleep_for(1ms);
    }

    ASSERT_TRUE(client.connected("device"));
    EXPECT_EQ(client.session()->name, "Ёж & a=b+c");
    EXPECT_EQ(client.session()->picture, "-5");
}

}  // namespace
}  // namespace tilepop
