/*
 * Posts methods to the game server and keeps the login and the reachability that follow from the
 * answers. A call runs from api() through tries(), which repeats it after transport failures, to
 * receive(), which turns the response into a Reply, fires events and may end the session.
 * connect() is such a call whose reply also passes through receiveLogin(). When the transport
 * fails for good, recover() starts a chain of pings that goes on until active_ is true.
 */
#include "umbo/server.hpp"

#include "umbo/core.hpp"
#include "umbo/net.hpp"

namespace tilepop::umbo {
namespace {

constexpr int attempts = 3;
constexpr int statusOk = 200;

// An HTTP status such as 500 does not count by itself: that response is not repeated, and
// receive() makes it a "failed" reply without ending the session.
bool transportFailed(const HttpResponse& response) {
    return response.isError || response.status < 0;
}

Session readSession(const Reply& reply) {
    return {.uid = idText(reply["uid"]),
            .token = idText(reply["token"]),
            .api = reply["api"].text().value_or(""),
            .connected = reply["connected"].text().value_or(""),
            .name = reply["name"].text(),
            .picture = reply["picture"].text(),
            .record = reply};
}

}  // namespace

Server::Server(Http& http, Timers& timers, Log& log, ServerSettings settings)
    : http_{http}, timers_{timers}, log_{log.px("umbo.server")}, cfg_{std::move(settings)} {}

std::string Server::url(std::string_view method, const Params& params) const {
    const std::string address = cfg_.api + std::string{method};
    return params.empty() ? address : address + "?" + net::uvt(Value{params});
}

bool Server::connected(std::string_view kind) const {
    return session_ && Array::indexOf(Array::split(session_->connected), kind) > 0;
}

void Server::api(const std::string& method, const Params& params, const Owner& owner, OnReply callback) {
    const HttpRequest request{.method = HttpMethod::post, .url = url(method), .body = net::uvt(Value{params})};
    tries(1, request,
          [this, method, caller = owner.watch(), callback = std::move(callback)](const HttpResponse& response) {
              const Reply reply = receive(method, response);
              // The request belongs to the server, not to the caller, so receive() updates the
              // session and fires its events even when the caller is gone. Only the callback is
              // dropped then.
              if (caller.alive()) call(callback, reply);
          });
}

// Attempts count from 1, and the wait after a failure grows with them: 1 s after the first and 2 s
// after the second. The third response goes to the callback even if it failed. The lambdas hold
// copies of the request and the callback because these references may have ended by the time the
// response or the timer arrives.
void Server::tries(int attempt, const HttpRequest& request, const Http::Reply& callback) {
    http_.send(request, *this, [this, attempt, request, callback](const HttpResponse& response) {
        if (!transportFailed(response)) return callback(response);

        log_.warning("net:error", attempts - attempt, request.url, response.isError, response.status, response.body);
        if (attempt == attempts) return callback(response);
        timers_.delayProtected(attempt * 1s, *this,
                               [this, attempt, request, callback] { tries(attempt + 1, request, callback); });
    });
}

Reply Server::receive(const std::string& method, const HttpResponse& response) {
    if (transportFailed(response)) {
        // Needed although disconnect() clears the flag too, because that returns early without a
        // session, and tick() would stop at once if the flag were still true.
        active_ = false;
        disconnect();
        recover();
        return Reply::failure("failed");
    }

    // Only the body of a 200 is parsed. Anything that is not a JSON object becomes "failed" and
    // leaves the session as it is, with no "data:" event.
    const auto document = response.status == statusOk ? JsonDocument::parse(response.body) : std::nullopt;
    if (!document || !document->isObject()) {
        log_.debug("api error", response.status);
        return Reply::failure("failed");
    }

    Reply reply{*document};
    const auto error = reply.error();
    if (error == "expired") {
        fireup(Expired{reply});
        disconnect();
    } else if (error == "blocked") {
        fireup(Blocked{reply["reason"].text().value_or("")});
        disconnect();
    } else if (error) {
        fireup(Error{*error});
    }
    // Replies that carry an error word are fired here too.
    fireup("data:" + method, reply);
    return reply;
}

void Server::connect(const std::string& kind, const std::string& key, const Params& extras, const Owner& owner,
                     OnReply callback) {
    Params params = extras;
    // emplace() does not replace a key that is there, so an "api", "key" or "token" in the extras
    // wins over the values given here.
    params.emplace("api", kind);
    params.emplace("key", key);
    if (session_ && session_->token) params.emplace("token", *session_->token);

    // Accepting a collision repeats the login with the same kind, key and extras plus the proposal
    // as "resolve". The first callback has had the collision reply by then and is not passed on,
    // so the outcome of the second login shows in events alone.
    const auto resolve = [this, kind, key, extras](const std::string& proposal, const std::string& accepted) {
        if (accepted != proposal) return log_.debug("collision:cancel");
        Params resolving = extras;
        resolving["resolve"] = proposal;
        connect(kind, key, resolving, *this);
    };
    api("connect", params, *this,
        [this, resolve, caller = owner.watch(), callback = std::move(callback)](const Reply& reply) {
            if (reply.error() == "collision") {
                const std::string proposal = idText(reply["resolve"]).value_or("");
                const auto confirm = [resolve, proposal](const std::string& accepted) { resolve(proposal, accepted); };
                fireup(Collision{proposal, guard(confirm)});
            } else {
                receiveLogin(reply);
            }
            if (caller.alive()) call(callback, reply);
        });
}

void Server::receiveLogin(const Reply& reply) {
    const auto error = reply.error();
    if (error == "blocked") {
        active_ = false;
        disconnect();
        fireup(Blocked{reply["reason"].text().value_or("")});
    } else if (error) {
        fireup(Error{*error});
    } else {
        // The event carries the local copy, which stays whole even if a handler calls disconnect()
        // and so resets session_.
        const Session session = readSession(reply);
        session_ = session;
        fireup(session);
    }
}

void Server::disconnect() {
    // Without a session nothing is fired, so Disconnected comes once per login, and active_ keeps
    // its value.
    if (!session_) return;
    session_.reset();
    active_ = false;
    fireup(Disconnected{});
}

void Server::ping(const Owner& owner, std::function<void(bool)> callback) {
    const auto answered = [this, callback = std::move(callback)](const HttpResponse& response) {
        const bool reachable = !response.isError && response.status == statusOk;
        active_ = reachable;
        // The waiting timer is cancelled before the callback runs, because the callback of tick()
        // stores a new timer in recover_ that must survive.
        timers_.cancel(std::exchange(recover_, {}));
        fireup(Active{reachable});
        call(callback, reachable);
    };
    http_.send({.method = HttpMethod::head, .url = cfg_.ping}, owner, guard(answered));
}

void Server::recover() {
    // The pings and waits of a chain belong to loop_. Resetting it first keeps an earlier chain
    // from running beside the new one.
    loop_.reset();
    tick(1);
}

// The count is also the wait in seconds after a failed ping. Leaving out the time the answers
// take, pings go out at 0, 1, 3 and 6 s.
void Server::tick(int count) {
    // An active_ without a value is not equal to true, so the chain also runs before the first
    // check. Another ping that reached the server in the meantime ends it here.
    if (active_ == true) return;
    ping(loop_, [this, count](bool reachable) {
        if (!reachable) recover_ = timers_.delayProtected(count * 1s, loop_, [this, count] { tick(count + 1); });
    });
}

void Server::start() {
    if (active_ == true) {
        fireup(Active{true});
    } else {
        recover();
    }
}

}  // namespace tilepop::umbo
