#pragma once

#include "engine/lifetime.hpp"
#include "engine/time.hpp"

#include <string>

namespace tilepop {

enum class HttpMethod { get, post, head };

struct HttpRequest {
    HttpMethod method = HttpMethod::get;
    std::string url;
    std::string body;  ///< Form-encoded.
    Millis timeout = 30s;
    std::size_t sizeLimit = 16 << 20;  ///< A longer answer is a transport error.
    bool followRedirects = true;
};

struct HttpResponse {
    bool isError = false;  ///< The transport failed; `body` may say why.
    int status = 0;
    std::string body;
    std::string location;  ///< Where a redirect that was not followed points.
};

/// An HTTP client that never blocks a frame.
class Http {
public:
    using Reply = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    /// Answers exactly once, in a later frame, unless `owner` is gone by then.
    void send(HttpRequest request, const Owner& owner, Reply reply) {
        start(std::move(request), owner.guard(std::move(reply)));
    }

    /// Delivers the answers that have arrived; the engine calls it once a frame.
    virtual void poll() = 0;

protected:
    virtual void start(HttpRequest request, Reply reply) = 0;
};

}  // namespace tilepop
