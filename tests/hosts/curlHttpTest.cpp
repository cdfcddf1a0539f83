/*
 * Runs the HTTP client against a small server on the loopback interface. The server works in its
 * own thread, while requests are sent and polled from the test's thread, and callbacks are
 * expected to run from poll() and not from send(). The slow route stays blocked until the fixture
 * is torn down, which gives the tests a request that hangs for as long as they need.
 */
#include "hosts/native/curlHttp.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <optional>
#include <thread>

namespace tilepop {
namespace {

class Network : public testing::Test {
protected:
    Network() {
        server_.Get("/hello", [](const auto&, auto& reply) { reply.set_content("hello", "text/plain"); });
        server_.Get("/moved", [](const auto&, auto& reply) { reply.set_redirect("/hello"); });
        server_.Get("/slow", [this](const auto&, auto&) { released_.wait(); });
        server_.Post("/form", [](const auto& request, auto& reply) { reply.body = request.get_param_value("a[b]"); });
        // Each connection closes after one request, so no idle one keeps a server thread waiting.
        server_.set_keep_alive_max_count(1);
        base = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        // The port is bound before the thread starts, so base is complete by now. The wait below
        // matters because stop() has no effect on a server that is not running yet, and join()
        // would then hang.
        thread_ = std::thread{[this] { server_.listen_after_bind(); }};
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~Network() override {
        // The slow handlers have to be released first: the listening thread ends only after its
        // workers do, and join() waits for it.
        release_.set_value();
        server_.stop();
        thread_.join();
    }

    HttpResponse exchange(HttpRequest request) {
        std::optional<HttpResponse> answer;
        http.send(std::move(request), owner, [&](const HttpResponse& response) { answer = response; });
        // Even a request that cannot succeed must not be answered from inside send().
        EXPECT_FALSE(answer);
        for (; !answer; std::this_thread::sleep_for(1ms)) http.poll();
        return *answer;
    }

    CurlHttp http;
    Scope owner;
    std::string base;

private:
    httplib::Server server_;
    std::promise<void> release_;
    // Built from release_, which therefore has to be declared before it. It is shared so that
    // several slow requests can wait on it.
    std::shared_future<void> released_ = release_.get_future();
    std::thread thread_;
};

TEST_F(Network, SpeaksEachMethodAndFollowsRedirectsWhenAsked) {
    EXPECT_EQ(exchange({.url = base + "/moved"}).body, "hello");
    // The server names only the path, but the client reports the full address.
    EXPECT_EQ(exchange({.url = base + "/moved", .followRedirects = false}).location, base + "/hello");
    // The body is already encoded and must go out unchanged: the server decodes the key to a[b]
    // and the value to c&d.
    EXPECT_EQ(exchange({.method = HttpMethod::post, .url = base + "/form", .body = "a%5Bb%5D=c%26d"}).body, "c&d");
    EXPECT_EQ(exchange({.url = base + "/nowhere"}).status, 404);

    const HttpResponse head = CurlHttp::fetch({.method = HttpMethod::head, .url = base + "/hello"});
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.body, "");
}

TEST_F(Network, AClientThatIsToldWhenToLoadTheLibraryHoldsRequestsUntilThen) {
    CurlHttp later{CurlHttp::Loading::onCall};
    std::optional<HttpResponse> answer;
    later.send({.url = base + "/hello"}, owner, [&](const HttpResponse& response) { answer = response; });
    // About 30 ms of polling, in which a loaded client would have had time to answer.
    for (int frame = 0; frame < 30; ++frame, std::this_thread::sleep_for(1ms)) later.poll();
    EXPECT_FALSE(answer);

    later.load();
    for (; !answer; std::this_thread::sleep_for(1ms)) later.poll();
    EXPECT_EQ(answer->body, "hello");
}

TEST_F(Network, FailsInTransport) {
    // In turn: a reply that comes too late, five bytes against a limit of four, a port where no
    // server is expected, a scheme other than HTTP, and no address at all.
    const HttpRequest cases[]{
        {.url = base + "/slow", .timeout = 50ms},
        {.url = base + "/hello", .sizeLimit = 4},
        {.url = "http://127.0.0.1:1/"},
        {.url = "file:///etc/passwd"},
        {.url = ""},
    };
    for (const HttpRequest& request : cases) EXPECT_TRUE(exchange(request).isError) << request.url;
}

TEST_F(Network, AHangingRequestHoldsUpNeitherOthersNorTheEnd) {
    // Nobody polls once the exchange below is over, so this callback must not run, not even when
    // the teardown releases the handler.
    http.send({.url = base + "/slow"}, owner, [](const HttpResponse&) { ADD_FAILURE(); });
    EXPECT_EQ(exchange({.url = base + "/hello"}).body, "hello");
}

}  // namespace
}  // namespace tilepop
