/*
 * Seats players on boards, adds up their results, shows the standings and pays the prizes. cData
 * creates an entrant with the first amount that counts and adds later amounts to it while the
 * tournament is open. After the finish, entryOf puts a "fix" into the player's record, and cFix
 * takes that id back and pays once. Which tournaments exist comes from tournamentsAt on each call,
 * so a prize can be claimed only while its edition is still in that list. Places are worked out
 * from the entrants on demand and not stored.
 */
#include "server/api/methods.hpp"
#include "server/api/schedule.hpp"

#include <algorithm>

namespace tilepop::server::methods {
namespace {

/// Entrants are seated on boards of this many in the order they come, so everybody can reach the top of theirs.
constexpr int boardSize = 50;
constexpr EpochSeconds refreshEvery = EpochSeconds{5} * 60;

struct Prize {
    int lastPlace;
    const char* kind;
    int amount;
};

// The table must stay sorted by lastPlace and end at boardSize, since prizeOf searches it and
// dereferences what it finds.
constexpr Prize prizes[] = {{1, "chest", 2}, {3, "chest", 1}, {10, "gold", 25}, {boardSize, "gold", 10}};

Json prizeOf(std::int64_t place) {
    // This finds the first entry whose lastPlace is not below the place: place 2 gives one chest,
    // place 4 gives 25 gold and place 11 gives 10 gold. A place above 50 would run past the table.
    const auto* prize = std::ranges::lower_bound(prizes, place, {}, &Prize::lastPlace);
    return {{prize->kind, prize->amount}};
}

struct Standing {
    std::int64_t place;
    bool isClaimed;
};

/// Nothing for a player who has not scored. Of two equal amounts, the one reached first is ahead.
std::optional<Standing> standingIn(const Call& call, const Tournament& tournament) {
    // The place is the number of rows on the board that sort at or before the player's own, so the
    // leader counts one. Negating the value lets a single comparison put high values and early
    // times first: with 90, 70 scored at time 100 and 70 scored at time 120, the last is third.
    // rowsOf must sort by the same three keys, or the rank would not match the list.
    const Json row = call.database.row(R"(
        SELECT claimed, (SELECT count(*) FROM entrants AS other
                         WHERE tournament = me.tournament AND board = me.board
                         AND (-value, scored, player) <= (-me.value, me.scored, me.player)) AS place
        FROM entrants AS me WHERE tournament = ? AND player = ?)",
                                       {tournament.id, call.player});
    if (row.is_null()) return std::nullopt;
    return Standing{.place = row["place"], .isClaimed = row["claimed"] != 0};
}

bool prizeWaits(const Call& call, const Tournament& tournament, const std::optional<Standing>& standing) {
    // The prize table covers each place on a board, so any standing in a finished tournament is
    // worth a prize.
    return tournament.isFinished(call.now) && standing && !standing->isClaimed;
}

/// The board that the player sits on, or would if they scored now.
std::int64_t boardOf(const Call& call, const Tournament& tournament) {
    const auto own = call.database.number("SELECT board FROM entrants WHERE tournament = ? AND player = ?",
                                          {tournament.id, call.player});
    if (own) return *own;
    // Before anybody has scored, max gives NULL, which number returns as empty, so the first board
    // is 0.
    const std::int64_t last =
        call.database.number("SELECT max(board) FROM entrants WHERE tournament = ?", {tournament.id}).value_or(0);
    const auto seated =
        call.database.number("SELECT count(*) FROM entrants WHERE tournament = ? AND board = ?", {tournament.id, last});
    // If board 3 is the last and has 50 entrants, the next player goes to board 4.
    return *seated < boardSize ? last : last + 1;
}

Json rowsOf(const Call& call, const Tournament& tournament) {
    // The left joins keep players without a team, whose rows then lack the keys team, tname and
    // icon.
    Json rows = call.database.rows(R"(
        SELECT players.id AS uid, players.name, value, team, teams.name AS tname, teams.picture AS icon
        FROM entrants JOIN players ON players.id = entrants.player
        LEFT JOIN members ON members.player = players.id LEFT JOIN teams ON teams.id = team
        WHERE tournament = ? AND board = ? ORDER BY value DESC, scored, entrants.player)",
                                   {tournament.id, boardOf(call, tournament)});
    int place = 0;
    for (Json& row : rows) {
        row["n"] = ++place;
        row["prize"] = prizeOf(place);
    }
    return rows;
}

/// When the game should ask again: at the tournament's next turn, or sooner to see the others' results.
EpochSeconds nextLook(const Call& call, const Tournament& tournament) {
    const EpochSeconds soon = call.now + refreshEvery;
    if (tournament.isFinished(call.now)) return soon;
    // A minute before the close this gives the close itself, 60 seconds away, and not the usual
    // 300.
    return std::min(soon, tournament.isOpen(call.now) ? tournament.close : tournament.finish);
}

Json entryOf(const Call& call, const Tournament& tournament) {
    Json me{{"uid", call.player}};
    const auto standing = standingIn(call, tournament);
    if (standing) me["rank"] = me["n"] = standing->place;
    // The key is present only while a prize waits, and cPing goes by that.
    if (prizeWaits(call, tournament, standing)) me["fix"] = std::to_string(tournament.id);
    return {{"cid", tournament.id},      {"type", tournament.type},     {"status", tournament.status(call.now)},
            {"close", tournament.close}, {"finish", tournament.finish}, {"me", me}};
}

}  // namespace

/// A finished tournament is listed only while the player has a prize in it.
Json cPing(const Call& call) {
    Json list = Json::object();
    EpochSeconds next = call.now + refreshEvery;
    for (const Tournament& tournament : tournamentsAt(call.now)) {
        const Json entry = entryOf(call, tournament);
        if (tournament.isFinished(call.now) && !entry["me"].contains("fix")) continue;
        // The four tournaments differ in type, so no entry replaces another.
        list[std::string{tournament.type}] = entry;
        next = std::min(next, nextLook(call, tournament));
    }
    return {{"list", list}, {"next", next}};
}

Json cList(const Call& call) {
    const std::string type = call.form.text("t", longestWord);
    const std::vector<Tournament> tournaments = tournamentsAt(call.now);
    const auto tournament = std::ranges::find(tournaments, type, &Tournament::type);
    if (tournament == tournaments.end()) return {{"type", type}, {"status", "expired"}};

    Json board = entryOf(call, *tournament);
    board["next"] = nextLook(call, *tournament);
    board["list"] = rowsOf(call, *tournament);
    return board;
}

/// A type has one board at a time, whose status says whether it is final.
Json cFin(const Call& call) {
    return cList(call);
}

Json cFix(const Call& call) {
    const std::vector<Tournament> tournaments = tournamentsAt(call.now);
    // A finished edition is found until the next of its series finishes two days later; after that
    // its prize has expired.
    const auto tournament = std::ranges::find(tournaments, call.form.number("fix"), &Tournament::id);
    if (tournament == tournaments.end()) return withStatus("expired");
    const auto standing = standingIn(call, *tournament);
    if (!prizeWaits(call, *tournament, standing)) return withStatus("invalid");

    // The mark makes prizeWaits false from now on, so a second claim is invalid.
    call.database.run("UPDATE entrants SET claimed = 1 WHERE tournament = ? AND player = ?",
                      {tournament->id, call.player});
    return {{"status", "ok"}, {"reward", prizeOf(standing->place)}};
}

Json cData(const Call& call) {
    for (const Tournament& tournament : tournamentsAt(call.now)) {
        const auto amount = call.form.optionalNumber("stats[" + std::string{tournament.statistic} + "]", 0);
        // An amount of zero must not seat the player, since even the last place on a board wins
        // gold.
        if (!tournament.isOpen(call.now) || amount.value_or(0) == 0) continue;
        // For a returning entrant the update adds to the value and leaves the board alone. The
        // time moves with each addition, so a tie goes to the player who reached the total first.
        call.database.run(R"(
            INSERT INTO entrants (tournament, player, board, value, scored) VALUES (?, ?, ?, ?, ?)
            ON CONFLICT DO UPDATE SET value = min(value + excluded.value, ?), scored = excluded.scored)",
                          {tournament.id, call.player, boardOf(call, tournament), *amount, call.now, Form::largest});
    }
    return withStatus("ok");
}

/// The first running tournament in the form of the older tournament page, which knows only prizes of gold.
Json tourList(const Call& call) {
    // The front is the running edition of the first series, because tournamentsAt puts running
    // before finished.
    const Tournament tournament = tournamentsAt(call.now).front();
    Json list = Json::array();
    for (const Json& row : rowsOf(call, tournament)) {
        Json line{{"uid", row["uid"]}, {"rank", row["n"]}, {"score", row["value"]}};
        if (row.contains("name")) line["name"] = row["name"];
        // The first three places win chests, so their lines carry no prize.
        if (row["prize"].contains("gold")) line["prize"] = row["prize"]["gold"];
        list.push_back(line);
    }
    return {{"tid", tournament.id},
            {"status", tournament.status(call.now)},
            {"close", tournament.close},
            {"next", tournament.finish},
            {"now", call.now},
            {"count", list.size()},
            {"list", list}};
}

}  // namespace tilepop::server::methods
