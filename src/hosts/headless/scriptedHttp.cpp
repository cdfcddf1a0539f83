/*
 * Plays the network from a script. `start` files a request as an open exchange, and `poll` settles
 * the exchanges and delivers the replies. A response comes from `answer`, from the responder or
 * from the deadline on the given clock.
 */
#include "hosts/headless/scriptedHttp.hpp"

#include "engine/ports/clock.hpp"

#include <algorithm>

namespace tilepop {
namespace {

bool goesTo(const HttpRequest& request, std::string_view urlPart) {
    return request.url.find(urlPart) != std::string::npos;
}

}  // namespace

void ScriptedHttp::hold() {
    responder = [](const HttpRequest&) { return std::nullopt; };
}

bool ScriptedHttp::answer(std::string_view urlPart, HttpResponse response) {
    for (Exchange& exchange : open_) {
        // Exchanges that already have a response are passed over, so two answers to one address
        // before a poll go to two requests.
        if (exchange.response || !goesTo(exchange.request, urlPart)) continue;
        exchange.response = std::move(response);
        return true;
    }
    return false;
}

std::vector<HttpRequest> ScriptedHttp::sentTo(std::string_view urlPart) const {
    std::vector<HttpRequest> found;
    for (const HttpRequest& request : requests) {
        if (goesTo(request, urlPart)) found.push_back(request);
    }
    return found;
}

void ScriptedHttp::start(HttpRequest request, Reply reply) {
    requests.push_back(request);
    const Millis deadline = clock_.elapsed() + request.timeout;
    open_.push_back({std::move(request), std::move(reply), deadline});
}

void ScriptedHttp::settle(Exchange& exchange) const {
    // `asked` is set as it is tested, so the responder gets one chance. A response given earlier
    // by `answer` means that it is not asked at all.
    if (!exchange.response && !std::exchange(exchange.asked, true)) {
        exchange.response = responder ? responder(exchange.request) : failure();
    }
    // A response that is there by the deadline wins over the time-out.
    if (!exchange.response && clock_.elapsed() >= exchange.deadline) exchange.response = failure("timed out");
    if (exchange.response && exchange.response->body.size() > exchange.request.sizeLimit) {
        exchange.response = failure("the answer is too long");
    }
}

void ScriptedHttp::poll() {
    std::vector<Exchange> answered;
    // Emptying `open_` first lets unsettled exchanges go back in their order. Replies run after
    // the loop, so a request that one of them starts waits for the next poll.
    for (Exchange& exchange : std::exchange(open_, {})) {
        settle(exchange);
        (exchange.response ? answered : open_).push_back(std::move(exchange));
    }
    for (const Exchange& exchange : answered) exchange.reply(*exchange.response);
}

}  // namespace tilepop
