/*
 * Turns a proof of identity into a session, and a session's token into a player. verifiedLogin()
 * asks the network and uses no database, so it can run before the transaction. connect() then
 * picks the account and open() issues the token, which later calls hand to authenticate(). A
 * session also remembers its device login, so that this login can follow the player to another
 * account.
 */
#include "server/api/login.hpp"

#include "server/base/secrets.hpp"
#include "umbo/utf8.hpp"

#include <fmt/format.h>

namespace tilepop::server {
namespace {

constexpr EpochSeconds sessionLife = EpochSeconds{30} * 24 * 3600;
/// Noting every call would turn each read into a write.
constexpr EpochSeconds seenPrecision = 60;

struct Session {
    Id player = 0;
    std::optional<std::string> device;
};

std::optional<Session> sessionOf(const Call& call) {
    const std::string token = call.form.optionalText("token", longestKey).value_or("");
    const Json row = call.database.row("SELECT player, device FROM sessions WHERE hash = ? AND expires > ?",
                                       {digest(token), call.now});
    if (row.is_null()) return std::nullopt;
    return Session{.player = row["player"], .device = JsonView{row}["device"].text()};
}

void attach(const Call& call, const Login& login, Id player) {
    call.database.run("INSERT INTO logins VALUES (?, ?, ?)", {login.hash, login.kind, player});
}

Id newPlayer(const Call& call, const Login& login) {
    const Id player = *call.database.number("INSERT INTO players DEFAULT VALUES RETURNING id");
    attach(call, login, player);
    return player;
}

/// What the player must agree to when the login cannot join the account they are playing: to "switch" to the
/// account it belongs to, or to begin a "new" one because theirs has another social login.
std::optional<std::string> proposalFor(const Call& call, const Login& login, std::optional<Id> owner, Id current) {
    if (owner == current) return std::nullopt;
    if (owner) return "switch";
    const bool isLinked =
        call.database.number("SELECT 1 FROM logins WHERE player = ? AND kind = 'fb'", {current}).has_value();
    if (login.kind == "fb" && isLinked) return "new";
    return std::nullopt;
}

/// A name that the player chose is kept.
void adoptProfile(const Call& call, JsonView profile, Id player) {
    auto name = profile["name"].text();
    if (name) name = umbo::utf8::sub(*name, 1, longestName);
    // The two coalesce calls run in opposite order: a name already there wins over the profile's,
    // while a picture from the profile replaces the old one.
    call.database.run("UPDATE players SET name = coalesce(name, ?), picture = coalesce(?, picture) WHERE id = ?",
                      {name, profile["picture"]["data"]["url"].text(), player});
}

Json open(const Call& call, const Login& login, const Session& session) {
    const std::string token = randomToken();
    call.database.run("DELETE FROM sessions WHERE expires <= ?", {call.now});
    // The reply carries the token itself, and the row only its digest. The session's life counts
    // from here, and authenticate() does not extend it.
    call.database.run("INSERT INTO sessions VALUES (?, ?, ?, ?)",
                      {digest(token), session.player, session.device, call.now + sessionLife});
    if (login.profile.exists()) adoptProfile(call, login.profile, session.player);

    Json record = call.database.row(R"(
        SELECT id AS uid, name, picture,
               (SELECT group_concat(DISTINCT kind) FROM logins WHERE player = id) AS connected
        FROM players WHERE id = ?)",
                                    {session.player});
    record["token"] = token;
    record["api"] = login.kind;
    return record;
}

}  // namespace

std::string loginHash(std::string_view kind, std::string_view key) {
    // The kind keeps equal keys apart: "fb:123" and "device:123" are different logins.
    return digest(fmt::format("{}:{}", kind, key));
}

Login verifiedLogin(const Form& form, const ProfileSource& profileSource) {
    const std::string kind = form.text("api", longestWord);
    const std::string key = form.text("key", longestKey);
    if (kind != "device" && kind != "fb") throw Refusal{};

    Login login{.kind = kind, .hash = loginHash(kind, key)};
    if (kind == "fb") {
        login.profile = profileSource(form.text("access_token", longestKey));
        // The profile must be that of the key, or one person's access token would open another's
        // account. A profile without an id is refused too.
        if (login.profile["id"].text() != key) throw Refusal{"forbidden"};
    }
    return login;
}

Json connect(const Call& call, const Login& login) {
    const auto owner = call.database.number("SELECT player FROM logins WHERE hash = ?", {login.hash});
    std::optional<Session> session = sessionOf(call);

    if (!session) {
        // A link that came too late must not quietly become an account of its own.
        if (login.kind == "fb" && call.form.has("token")) throw Refusal{"expired"};
        session = Session{.player = owner ? *owner : newPlayer(call, login)};
    } else if (const auto proposal = proposalFor(call, login, owner, session->player)) {
        // The answer must match the proposal that holds now, so agreeing to "switch" does not pass
        // for "new". Until it matches, the call has changed nothing.
        const bool isAgreed = call.form.optionalText("resolve", longestWord) == proposal;
        if (!isAgreed) return {{"error", "collision"}, {"resolve", *proposal}};
        session->player = owner ? *owner : newPlayer(call, login);
        // Moves the device's login along, so that the device alone opens the same account next
        // time. In a session without a device, the NULL matches no row.
        call.database.run("UPDATE logins SET player = ? WHERE hash = ?", {session->player, session->device});
    } else if (!owner) {
        attach(call, login, session->player);
    }

    // Comes after the move above, which needs the device of the old session. A social login leaves
    // that device in place.
    if (login.kind == "device") session->device = login.hash;
    return open(call, login, *session);
}

Id authenticate(const Call& call) {
    const auto session = sessionOf(call);
    if (!session) throw Refusal{"expired"};
    // With a precision of 60 and now at 1000, a player seen at 939 is updated and one seen at 940
    // is not.
    call.database.run("UPDATE players SET seen = ?1 WHERE id = ?2 AND seen < ?1 - ?3",
                      {call.now, session->player, seenPrecision});
    return session->player;
}

}  // namespace tilepop::server
