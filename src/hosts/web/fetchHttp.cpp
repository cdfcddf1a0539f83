/*
 * Sends requests through the page's network script and holds the answers back, so that replies run
 * from poll and not inside the script's callback.
 */
#include "hosts/web/fetchHttp.hpp"

#include "hosts/web/browser.hpp"

namespace tilepop {

void FetchHttp::poll() {
    // The list is emptied before the replies run, so an answer that arrives meanwhile waits for
    // the next poll and does not upset this loop.
    for (const Callback& deliver : std::exchange(arrived_, {})) deliver();
}

void FetchHttp::start(HttpRequest request, Reply reply) {
    // The method's numeric value picks the name, so this order has to match the enum's.
    constexpr const char* methods[] = {"GET", "POST", "HEAD"};
    const umbo::Params record{{"method", methods[static_cast<int>(request.method)]},
                              {"url", request.url},
                              {"body", request.body},
                              {"timeout", request.timeout.count()},
                              {"sizeLimit", static_cast<double>(request.sizeLimit)},
                              {"followRedirects", request.followRedirects}};
    const auto receive = [this, reply = std::move(reply)](JsonView answer) {
        HttpResponse response{.isError = answer["isError"].flag() == true,
                              .status = answer["status"].integer().value_or(0),
                              .body = bytesFromScript(answer["body"])};
        arrived_.emplace_back([reply, response = std::move(response)] { reply(response); });
    };
    network_.call("send", record, umbo::Bridge::answer(*this, receive));
}

}  // namespace tilepop
