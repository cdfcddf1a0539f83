#pragma once

#include "engine/ports/http.hpp"

#include <optional>
#include <vector>

namespace tilepop {

class Clock;

/// A network that answers as it is told to. Until then, every request fails in transport.
class ScriptedHttp final : public Http {
public:
    using Responder = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    /// Asked once for each request, in the frame after it was sent. Giving nothing leaves the request open, until
    /// `answer` or its time-out.
    Responder responder;
    /// Every request so far.
    std::vector<HttpRequest> requests;

    explicit ScriptedHttp(const Clock& clock) : clock_{clock} {}

    static HttpResponse ok(std::string body = {}) { return {.status = 200, .body = std::move(body)}; }
    static HttpResponse failure(std::string why = "no network") { return {.isError = true, .body = std::move(why)}; }

    /// Leaves all requests open from now on.
    void hold();
    /// Answers, in the next frame, the oldest open request whose address holds `urlPart`; false without one.
    bool answer(std::string_view urlPart, HttpResponse response);
    /// The requests so far whose address holds `urlPart`.
    std::vector<HttpRequest> sentTo(std::string_view urlPart) const;
    std::size_t openCount() const { return open_.size(); }

    void poll() override;

private:
    struct Exchange {
        HttpRequest request;
        Reply reply;
        Millis deadline;
        bool asked = false;
        std::optional<HttpResponse> response;
    };

    void start(HttpRequest request, Reply reply) override;
    void settle(Exchange& exchange) const;

    const Clock& clock_;
    std::vector<Exchange> open_;
};

}  // namespace tilepop
