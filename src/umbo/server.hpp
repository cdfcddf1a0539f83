#pragma once

#include "engine/motion/timers.hpp"
#include "engine/ports/http.hpp"
#include "umbo/events.hpp"
#include "umbo/log.hpp"
#include "umbo/value.hpp"

namespace tilepop::umbo {

struct ServerSettings {
    std::string api;   ///< Method names are appended to it, so it ends with a slash.
    std::string ping;  ///< Answers a HEAD request with 200 while the server is up.
    std::string res;
};

/// A login. The server sends it as the reply to "connect".
struct Session {
    std::optional<std::string> uid;
    std::optional<std::string> token;
    std::string api;        ///< The kind of this login: "device" or "fb".
    std::string connected;  ///< The kinds linked to the account, separated by commas.
    std::optional<std::string> name;
    std::optional<std::string> picture;
    Reply record;  ///< The whole reply.
};

/// The client of the game server: posts methods, retries, keeps the login and watches whether the server is there.
/// Besides the events below it fires each new `Session`, and every `Reply` under the name "data:<method>".
class Server final : public EventGate {
public:
    struct Active {
        bool reachable;
    };
    struct Disconnected {};
    struct Blocked {
        std::string reason;
    };
    /// The login belongs to another account. Calling `confirm` with the proposal accepts it.
    struct Collision {
        std::string proposal;
        std::function<void(const std::string& proposal)> confirm;
    };
    struct Expired {
        Reply reply;
    };
    struct Error {
        std::string word;
    };

    Server(Http& http, Timers& timers, Log& log, ServerSettings settings);

    std::string url(std::string_view method, const Params& params = {}) const;

    /// Posts a method. A failure of the transport is tried twice more, and then ends the login.
    void api(const std::string& method, const Params& params, const Owner& owner, OnReply callback);

    /// Logs in, or links another kind of login to the current one.
    void connect(const std::string& kind, const std::string& key, const Params& extras, const Owner& owner,
                 OnReply callback = {});
    void disconnect();

    /// Checks once whether the server can be reached; nothing comes of it once the owner is gone.
    void ping(const Owner& owner, std::function<void(bool reachable)> callback = {});
    /// Checks at once, and then after waits of 1 s, 2 s, 3 s and so on, until the server answers.
    void recover();
    /// Fires `Active` when the server is known to be reachable, and else looks for it.
    void start();

    /// Nothing before the first check.
    std::optional<bool> active() const { return active_; }
    const std::optional<Session>& session() const { return session_; }
    bool connected() const { return session_ && !session_->connected.empty(); }
    bool connected(std::string_view kind) const;

private:
    void tries(int attempt, const HttpRequest& request, const Http::Reply& callback);
    Reply receive(const std::string& method, const HttpResponse& response);
    void receiveLogin(const Reply& reply);
    void tick(int count);

    Http& http_;
    Timers& timers_;
    Logger log_;
    ServerSettings cfg_;
    std::optional<Session> session_;
    std::optional<bool> active_;
    Scope loop_;
    TimerId recover_{};
};

}  // namespace tilepop::umbo
