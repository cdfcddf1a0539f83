/*
 * Runs the life of a team: founding, describing, joining, leaving and the owner's decisions on
 * candidates and members. A player enters through admit, either directly or, for a closed team, by
 * way of the candidates table and the owner's accept. The owner's commands test callerOwns first.
 * Ordinary outcomes come back as a status word, while malformed input throws Refusal. Several
 * steps depend on their order, above all when an owner leaves and the team has to be passed on.
 */
#include "server/api/methods.hpp"
#include "server/api/teams.hpp"
#include "umbo/utf8.hpp"

#include <algorithm>

namespace tilepop::server::methods {
namespace {

constexpr int mostCandidates = 100;

// The result is dereferenced, so the player must have a row.
std::int64_t levelOf(const Call& call, Id player) {
    return *call.database.number("SELECT reached FROM players WHERE id = ?", {player});
}

bool teamsAreUnlocked(const Call& call) {
    return levelOf(call, call.player) >= call.config("team")["level"].integer().value_or(1);
}

// An unknown team gives an empty optional, which compares below any number, so it does not count
// as full.
bool isFull(const Call& call, Id team) {
    return call.database.number("SELECT count FROM teams WHERE id = ?", {team}) >= teamSize;
}

/// Other players' games make a picture's name of it.
std::string emblemOf(const Form& form) {
    std::string emblem = form.text("picture", longestWord);
    // The parameter is unsigned because std::isalnum is undefined for negative values, which the
    // bytes of non-ASCII text can be where char is signed.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '-'; };
    if (!std::ranges::all_of(emblem, isPlain)) throw Refusal{};
    return emblem;
}

/// Stores the values of the team form.
void describe(const Call& call, Id team) {
    const Form& form = call.form;
    const std::string name = form.text("name", longestName);
    // An owner who inherited the team may keep a required level above their own.
    const std::int64_t required = *call.database.number("SELECT level FROM teams WHERE id = ?", {team});
    // With 40 required and an owner at level 25, the limit is 40; with the owner at level 60 it is
    // 60.
    const std::int64_t level = form.number("level", 1, std::max(required, levelOf(call, call.player)));
    // teamSearch looks in lowerName, so it has to change together with name.
    call.database.run(R"(
        UPDATE teams SET name = ?, lowerName = ?, info = ?, picture = ?, country = ?, level = ?, closed = ?
        WHERE id = ?)",
                      {name, umbo::utf8::lower(name), form.optionalText("info", longestTeamText), emblemOf(form),
                       form.optionalText("loc", longestWord), level, form.flag("closed"), team});
}

void admit(const Call& call, Id team, Id player) {
    // Entering one team withdraws the player's requests to all others.
    call.database.run("DELETE FROM candidates WHERE player = ?", {player});
    call.database.run("INSERT INTO members (player, team) VALUES (?, ?)", {player, team});
}

bool dropMember(const Call& call, Id team, Id player) {
    return call.database.run("DELETE FROM members WHERE team = ? AND player = ?", {team, player});
}

bool dropCandidate(const Call& call, Id team, Id player) {
    return call.database.run("DELETE FROM candidates WHERE team = ? AND player = ?", {team, player});
}

Json okIf(bool isDone) {
    return withStatus(isDone ? "ok" : "invalid");
}

Json askToJoin(const Call& call, Id team) {
    // The caller is left out of the count, so one of 100 candidates who asks again hears
    // "requested" and not "full".
    const auto others =
        call.database.number("SELECT count(*) FROM candidates WHERE team = ? AND player != ?", {team, call.player});
    if (others >= mostCandidates) return withStatus("full");
    call.database.run("INSERT OR IGNORE INTO candidates VALUES (?, ?)", {team, call.player});
    return withStatus("requested");
}

/// The member with the highest level takes over; a team without members ends.
void handOver(const Call& call, Id team) {
    // The owner who leaves must already be gone from members, or they could be picked again. Of
    // equal levels the lower id wins.
    const auto heir = call.database.number(
        "SELECT id FROM members JOIN players ON id = player WHERE team = ? ORDER BY reached DESC, id LIMIT 1", {team});
    if (heir) {
        call.database.run("UPDATE teams SET owner = ? WHERE id = ?", {*heir, team});
    } else {
        call.database.run("DELETE FROM teams WHERE id = ?", {team});
    }
}

Json candidatesOf(const Call& call, Id team) {
    return call.database.rows(R"(
        SELECT id AS uid, reached AS level FROM candidates JOIN players ON id = player
        WHERE team = ? ORDER BY candidates.rowid)",
                              {team});
}

Json accept(const Call& call, Id team, Id player) {
    // This comes before the request is dropped, so a candidate whom a full team cannot take stays
    // on the list.
    if (isFull(call, team)) return withStatus("youfull");
    // The drop also proves that the player asked this very team; without it an owner could pull in
    // anybody by id.
    if (!dropCandidate(call, team, player)) return withStatus("invalid");
    admit(call, team, player);
    return withStatus("ok");
}

}  // namespace

/// The game takes the price itself.
Json teamCreate(const Call& call) {
    if (teamOf(call, call.player)) return withStatus("joined");
    if (!teamsAreUnlocked(call)) return withStatus("forbidden");
    // The row has to exist before describe, which reads the required level from it and then
    // updates it.
    const Id team = *call.database.number("INSERT INTO teams (owner) VALUES (?) RETURNING id", {call.player});
    describe(call, team);
    admit(call, team, call.player);
    return withStatus("ok");
}

Json teamUpdate(const Call& call) {
    const Id team = call.form.number("id");
    if (!callerOwns(call, team)) return withStatus("forbidden");
    describe(call, team);
    return withStatus("ok");
}

Json teamJoin(const Call& call) {
    const Id team = call.form.number("team");
    const Json terms = call.database.row("SELECT level, closed FROM teams WHERE id = ?", {team});
    if (terms.is_null()) return withStatus("invalid");
    if (teamOf(call, call.player)) return withStatus("joined");
    if (!teamsAreUnlocked(call) || levelOf(call, call.player) < terms["level"]) return withStatus("forbidden");
    if (isFull(call, team)) return withStatus("full");
    // A closed team only takes requests, and the tests above apply to those as well. Players who
    // have a team were turned away earlier, so a candidate belongs to none.
    if (terms["closed"] != 0) return askToJoin(call, team);
    admit(call, team, call.player);
    return withStatus("ok");
}

Json teamLeave(const Call& call) {
    const Id team = call.form.number("team");
    // Leaving comes before the succession, so the caller cannot become their own heir. The team's
    // row still names them as owner, which is what callerOwns reads next.
    if (!dropMember(call, team, call.player)) return withStatus("invalid");
    if (callerOwns(call, team)) handOver(call, team);
    return withStatus("ok");
}

Json teamCancel(const Call& call) {
    return okIf(dropCandidate(call, call.form.number("team"), call.player));
}

Json teamAdmin(const Call& call) {
    const Id team = call.form.number("team");
    if (!callerOwns(call, team)) return withStatus("forbidden");
    const std::string command = call.form.text("cmd", longestWord);
    // The list needs no uid, so it is answered before one is read from the form.
    if (command == "requests") return {{"status", "ok"}, {"list", candidatesOf(call, team)}};

    const Id player = call.form.number("uid");
    if (command == "accept") return accept(call, team, player);
    if (command == "decline") return okIf(dropCandidate(call, team, player));
    // Owners cannot remove themselves, since only teamLeave hands the team over.
    if (command == "remove") return okIf(player != call.player && dropMember(call, team, player));
    throw Refusal{};
}

}  // namespace tilepop::server::methods
