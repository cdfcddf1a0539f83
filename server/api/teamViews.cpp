/*
 * Builds the game's views of teams: one team with its members, a search by name and the ranking by
 * score. The replies carry a record of the caller under "me", which holds their own team and open
 * help request. A view of a single team also tells how the caller stands to it, and who asks for
 * hearts if they belong to it. Nothing here writes to the database.
 */
#include "server/api/methods.hpp"
#include "server/api/teams.hpp"
#include "umbo/utf8.hpp"

namespace tilepop::server::methods {
namespace {

constexpr int longestList = 50;
constexpr EpochSeconds onlineFor = EpochSeconds{5} * 60;

// Ranks follow the order of the query from 1 upwards, so rows with equal scores still get
// different ranks.
Json ranked(Json rows) {
    int rank = 0;
    for (Json& row : rows) row["rank"] = ++rank;
    return rows;
}

std::string_view relationTo(const Call& call, Id team) {
    // An owner is normally a member too, so this test has to come first.
    if (callerOwns(call, team)) return "owner";
    if (teamOf(call, call.player) == team) return "member";
    const auto waits =
        call.database.number("SELECT 1 FROM candidates WHERE team = ? AND player = ?", {team, call.player});
    return waits ? "candidate" : "none";
}

void addHelpRequest(const Call& call, Json& member) {
    Json request = helpRequestOf(call, member["uid"]);
    // Without an open request the key is left out and not set to null.
    if (!request.is_null()) member["help"] = std::move(request);
}

/// The caller's own record, with their relation to the team that the reply is about.
Json me(const Call& call, std::optional<Id> about = std::nullopt) {
    Json record{{"uid", call.player}, {"status", about ? relationTo(call, *about) : "none"}};
    if (const auto own = teamOf(call, call.player)) record["team"] = *own;
    addHelpRequest(call, record);
    return record;
}

/// Only members see who asks for hearts.
Json membersOf(const Call& call, Id team) {
    Json members = ranked(call.database.rows(R"(
        SELECT id AS uid, reached AS level, helps FROM members JOIN players ON id = player
        WHERE team = ? ORDER BY reached DESC, helps DESC, id)",
                                             {team}));
    // For a caller without a team the optional is empty and differs from every id, so they leave
    // here as well.
    if (teamOf(call, call.player) != team) return members;
    for (Json& member : members) addHelpRequest(call, member);
    return members;
}

Json viewOf(const Call& call, std::optional<Id> id) {
    // An empty id binds as NULL, which equals nothing in SQL, so a caller without a team gets the
    // short reply with "me" alone. Past that return the id has a value and may be dereferenced. A
    // player counts as online if seen less than 300 seconds ago.
    Json team = call.database.row(R"(
        SELECT id, name, picture, info, owner, level, closed, wins, helps, score, count, ?2 AS size,
               (SELECT count(*) FROM candidates WHERE team = ?1) AS requests,
               (SELECT count(*) FROM members JOIN players ON players.id = player
                WHERE team = ?1 AND seen > ?3) AS online
        FROM teams WHERE id = ?1)",
                                  {id, teamSize, call.now - onlineFor});
    if (team.is_null()) return {{"me", me(call)}};
    // The column holds a number, and the game gets a boolean.
    team["closed"] = team["closed"] != 0;
    return {{"team", team}, {"me", me(call, id)}, {"list", membersOf(call, *id)}};
}

}  // namespace

Json teamData(const Call& call) {
    const auto team = teamOf(call, call.player);
    Json view = viewOf(call, team);
    if (team && call.form.flag("chat")) view["chat"] = chatOf(call, *team);
    return view;
}

Json teamInfo(const Call& call) {
    return viewOf(call, call.form.number("id"));
}

Json teamSearch(const Call& call) {
    // The text may stand anywhere in a name, which an ordinary index cannot look up, so NOT
    // INDEXED has SQLite scan the table. Both sides are lowered by the same function, here and in
    // describe.
    const Json found =
        call.database.rows(R"(
        SELECT id, name, picture, count, ? AS size FROM teams NOT INDEXED
        WHERE instr(lowerName, ?) ORDER BY score DESC, id LIMIT ?)",
                           {teamSize, umbo::utf8::lower(call.form.text("name", longestName)), longestList});
    return {{"list", found}, {"me", me(call)}};
}

Json teamTop(const Call& call) {
    Database& database = call.database;
    Json reply{{"me", me(call)}};
    if (const auto country = call.form.optionalText("loc", longestWord)) {
        // The count covers the whole country, while the list ends after 50 teams and ranks them
        // within that country.
        reply["count"] = *database.number("SELECT count(*) FROM teams WHERE country = ?", {country});
        reply["list"] = ranked(database.rows(
            "SELECT id, name, picture, count, ? AS size FROM teams WHERE country = ? ORDER BY score DESC, id LIMIT ?",
            {teamSize, country, longestList}));
    } else {
        reply["count"] = *database.number("SELECT count(*) FROM teams");
        reply["list"] = ranked(
            database.rows("SELECT id, name, picture, count, ? AS size FROM teams ORDER BY score DESC, id LIMIT ?",
                          {teamSize, longestList}));
    }
    return reply;
}

}  // namespace tilepop::server::methods
