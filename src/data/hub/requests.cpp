// The hub's line to the server: counted requests, and the queue that sends one at a time.

#include "data/data.hpp"

#include <utility>

namespace tilepop {

using umbo::OnReply;
using umbo::Params;
using umbo::Reply;

void Data::api(const std::string& method, const Params& params, const Owner& owner, OnReply callback) {
    firecnt(1);
    srv().api(method, params, *this,
              [this, caller = owner.watch(), callback = std::move(callback)](const Reply& reply) {
                  firecnt(-1);
                  if (cnt() == 0) qnext();
                  if (caller.alive()) call(callback, reply);
              });
}

void Data::uapi(const std::string& method, Params params, const Owner& owner, OnReply callback) {
    const auto& session = srv().session();
    if (!session || !session->token) {
        log_.warning("uapi:disconnected", method);
        return call(callback, Reply::disconnected());
    }

    params.emplace("token", *session->token);
    api(method, params, *this,
        [this, method, caller = owner.watch(), callback = std::move(callback)](const Reply& reply) {
            if (caller.alive()) call(callback, reply);
            if (!reply.isError()) fireup("srv:" + method, reply);
        });
}

void Data::qapi(std::string method, Params params, const Owner& owner, OnReply callback) {
    const auto answer = [callback = std::move(callback)](const Reply& reply) { call(callback, reply); };
    queue_.push_back({std::move(method), std::move(params), owner.guard(answer)});
    if (cnt() == 0) qnext();
}

void Data::qapiKept(std::string method, Params params, const Owner& owner, OnReply callback) {
    const umbo::Value outbox = local_.value("outbox");
    int key = 1;
    while (outbox[std::to_string(key)].exists()) ++key;
    local_.set("outbox", umbo::assign(outbox, {{std::to_string(key), Params{{"method", method}, {"params", params}}}}));
    local_.save();
    queueKept(std::to_string(key), method, params, owner, std::move(callback));
}

void Data::queueKept(const std::string& key, const std::string& method, const Params& params, const Owner& owner,
                     OnReply callback) {
    kept_.insert(key);
    qapi(method, params, *this,
         [this, key, caller = owner.watch(), callback = std::move(callback)](const Reply& reply) {
             kept_.erase(key);
             // Dropped unsent, lost on the way or refused for the login: it waits for the next login.
             const auto error = reply.error();
             if (error != "disconnected" && error != "failed" && error != "expired") {
                 local_.set("outbox", umbo::assign(local_.value("outbox"), {{key, umbo::Value{}}}));
                 local_.save();
             }
             if (caller.alive()) call(callback, reply);
         });
}

void Data::queueOutbox() {
    for (const auto& [key, request] : umbo::toParams(local_.value("outbox"))) {
        if (!kept_.contains(key)) {
            queueKept(key, request["method"].text().value_or(""), umbo::toParams(request["params"]), *this, {});
        }
    }
}

bool Data::qnext() {
    if (!connected() || queue_.empty()) return false;

    const Request request = std::move(queue_.front());
    queue_.pop_front();
    uapi(request.method, request.params, *this, [this, callback = request.callback](const Reply& reply) {
        // The dropped ones are answered too, so that no exchange stays marked as under way.
        const auto dropped = reply.isError() ? std::exchange(queue_, {}) : std::deque<Request>{};
        callback(reply);
        for (const Request& unsent : dropped) unsent.callback(Reply::disconnected());
    });
    return true;
}

}  // namespace tilepop
