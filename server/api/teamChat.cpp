/*
 * Posts a member's message to their team, trims the chat to its latest messages and replies with
 * what is left.
 */
#include "server/api/methods.hpp"
#include "server/api/teams.hpp"

namespace tilepop::server {
namespace {

constexpr int messagesKept = 50;

}  // namespace

// There is no limit here, because teamChat trims the table after each message that it adds.
Json chatOf(const Call& call, Id team) {
    return call.database.rows("SELECT player AS uid, time, message FROM messages WHERE team = ? ORDER BY id", {team});
}

Json methods::teamChat(const Call& call) {
    const auto team = teamOf(call, call.player);
    if (!team) return withStatus("forbidden");

    call.database.run("INSERT INTO messages (team, player, time, message) VALUES (?, ?, ?, ?)",
                      {*team, call.player, call.now, call.form.text("msg", longestTeamText)});
    // OFFSET skips the newest 50, and LIMIT -1, which SQLite needs before an OFFSET, takes all the
    // rest.
    call.database.run(R"(
        DELETE FROM messages WHERE id IN (SELECT id FROM messages WHERE team = ? ORDER BY id DESC LIMIT -1 OFFSET ?))",
                      {*team, messagesKept});
    return {{"status", "ok"}, {"data", chatOf(call, *team)}};
}

}  // namespace tilepop::server
