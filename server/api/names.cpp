/*
 * Sets a player's name and looks up names and friends for lists that the game sends. Both name
 * lookups share one helper and differ only in the query, while friends() replaces the caller's
 * whole friend list with those listed who have a login here.
 */
#include "server/api/login.hpp"
#include "server/api/methods.hpp"
#include "umbo/core.hpp"

namespace tilepop::server::methods {
namespace {

/// Ids without a name are left out, and the game keeps its placeholder for them.
Json namesOfList(const Call& call, Database::Sql nameById) {
    Json names = Json::object();
    for (const std::string& item : call.form.list("list")) {
        const auto id = umbo::wholeNumber(item);
        if (!id) throw Refusal{};
        const Json row = call.database.row(nameById, {*id});
        // An id that nobody has gives a null row, which contains nothing. The key is the item just
        // as it was sent.
        if (row.contains("name")) names[item] = row["name"];
    }
    return names;
}

}  // namespace

Json setName(const Call& call) {
    return call.database.row("UPDATE players SET name = ? WHERE id = ? RETURNING name",
                             {call.form.text("name", longestName), call.player});
}

Json getNames(const Call& call) {
    return namesOfList(call, "SELECT name FROM players WHERE id = ?");
}

Json teamNames(const Call& call) {
    return namesOfList(call, "SELECT name FROM teams WHERE id = ?");
}

Json friends(const Call& call) {
    if (call.form.text("src", longestWord) != "fb") throw Refusal{};
    // Cleared first, so that people no longer listed drop out. A refusal further on undoes this
    // with the transaction.
    call.database.run("DELETE FROM friends WHERE player = ?", {call.player});

    Json players = Json::object();
    for (const std::string& socialId : call.form.list("list")) {
        const auto found =
            call.database.number("SELECT player FROM logins WHERE hash = ?", {loginHash("fb", socialId)});
        if (!found) continue;
        call.database.run("INSERT OR IGNORE INTO friends VALUES (?, ?)", {call.player, *found});
        players[socialId] = *found;
    }
    return players;
}

}  // namespace tilepop::server::methods
