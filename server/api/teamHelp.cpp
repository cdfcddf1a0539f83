/*
 * Lets a member ask for hearts, team mates send them and the member claim them one by one. A
 * request is the asked time on the member's row plus a row in helps for each sender. helpRequestOf
 * turns the two into a list or null, and asking, sending and claiming decide by that result. A
 * claim closes the request once no further help can come and none is waiting.
 */
#include "server/api/methods.hpp"
#include "server/api/teams.hpp"

#include <algorithm>

namespace tilepop::server {
namespace {

constexpr std::int64_t mostHelps = 3;
/// A request that idle team mates leave unfilled must not keep its member from ever asking again.
constexpr EpochSeconds requestLife = EpochSeconds{4} * 3600;

bool hasUnclaimed(const Json& request) {
    return std::any_of(request.begin(), request.end(), [](const Json& sender) { return sender > 0; });
}

void restartRequest(const Call& call, std::optional<EpochSeconds> asked) {
    call.database.run("DELETE FROM helps WHERE player = ?", {call.player});
    call.database.run("UPDATE members SET asked = ? WHERE player = ?", {asked, call.player});
}

Json ask(const Call& call) {
    // Asking again leaves an open request and its helps as they are.
    if (helpRequestOf(call, call.player).is_null()) restartRequest(call, call.now);
    return {{"status", "ok"}, {"help", helpRequestOf(call, call.player)}};
}

Json send(const Call& call, Id team, Id member) {
    if (member == call.player || teamOf(call, member) != team) return withStatus("forbidden");
    const Json request = helpRequestOf(call, member);
    if (request.is_null()) return withStatus("invalid");
    // Claimed helps stay in the list as negative ids, so they still count towards the three.
    if (std::ssize(request) >= mostHelps) return withStatus("full");
    // An ignored insert changes no row, and then neither the counters nor the reward may follow.
    if (!call.database.run("INSERT OR IGNORE INTO helps (player, sender) VALUES (?, ?)", {member, call.player})) {
        return withStatus("invalid");
    }

    call.database.run("UPDATE teams SET helps = helps + 1 WHERE id = ?", {team});
    const auto helps =
        call.database.number("UPDATE members SET helps = helps + 1 WHERE player = ? RETURNING helps", {call.player});
    return {{"status", "ok"}, {"helps", *helps}, {"reward", {{"gold", 1}}}};
}

/// The request is over with the last help that it can get.
Json claim(const Call& call, Id team, Id sender) {
    // NOT claimed makes a help pay once: a second claim changes no row and is invalid.
    const bool wasWaiting = call.database.run(
        "UPDATE helps SET claimed = 1 WHERE player = ? AND sender = ? AND NOT claimed", {call.player, sender});
    if (!wasWaiting) return withStatus("invalid");

    Json reply{{"status", "ok"}, {"reward", {{"heart", 1}}}};
    const Json request = helpRequestOf(call, call.player);
    const std::int64_t mates = *call.database.number("SELECT count - 1 FROM teams WHERE id = ?", {team});
    // In a team of three there are two mates, so two helps complete the request although mostHelps
    // is 3. The request is null here if this claim took the last waiting heart after the request's
    // life had run out.
    const bool mayGetMore = !request.is_null() && std::ssize(request) < std::min(mostHelps, mates);
    if (mayGetMore || hasUnclaimed(request)) {
        reply["help"] = request;
    } else {
        restartRequest(call, std::nullopt);
    }
    return reply;
}

}  // namespace

Json helpRequestOf(const Call& call, Id player) {
    // This is empty both for a player without a team and for a member whose asked is NULL, since
    // Database leaves null columns out of a row.
    const auto asked = call.database.number("SELECT asked FROM members WHERE player = ?", {player});
    if (!asked) return {};

    const Json helps = call.database.rows(
        "SELECT iif(claimed, -sender, sender) AS entry FROM helps WHERE player = ? ORDER BY rowid", {player});
    Json request = Json::array();
    for (const Json& help : helps) request.push_back(help["entry"]);
    // After four hours a request still stands while a help in it is unclaimed, so a heart already
    // sent can be collected.
    const bool hasLapsed = call.now >= *asked + requestLife && !hasUnclaimed(request);
    return hasLapsed ? Json{} : request;
}

Json methods::teamHelp(const Call& call) {
    const auto team = teamOf(call, call.player);
    if (!team) return withStatus("forbidden");
    if (call.form.flag("ask")) return ask(call);
    if (call.form.has("send")) return send(call, *team, call.form.number("send"));
    return claim(call, *team, call.form.number("claim"));
}

}  // namespace tilepop::server
