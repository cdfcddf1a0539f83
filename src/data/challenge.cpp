/*
 * Sends the tournament requests and turns the server's replies into typed records. `ping`, `list`
 * and `fin` go straight out through `send`, and `announcing` reads their reply, answers the caller
 * and fires the event. `fix` has a path of its own through the claim queue, because its answer
 * brings an entry of the ledger, while `inc` uses the kept queue and fires no event. Each request
 * raises the count with `firecnt(1)` and its answer lowers it, so a new path must keep the two
 * paired.
 */
#include "data/challenge.hpp"

#include "data/data.hpp"

namespace tilepop {
namespace {

using umbo::idText;
using umbo::Reply;

// A missing word equals none of the literals, so it ends as `unknown`, just like a word that is
// not listed.
TourStatus readStatus(JsonView status) {
    const auto word = status.text();
    if (word == "open") return TourStatus::open;
    if (word == "closed") return TourStatus::closed;
    if (word == "finished") return TourStatus::finished;
    return word == "expired" ? TourStatus::expired : TourStatus::unknown;
}

// The readers also run on failed replies: the record then carries the error, and its other fields
// take their fallbacks.
TourPing readPing(const Reply& reply) {
    TourPing ping{.error = reply.error(), .next = reply["next"].integer64()};
    for (const auto& [type, entry] : reply["list"].members()) {
        if (!entry.isObject()) continue;
        // The key in the list stands in for an entry's missing "type", but the map is always keyed
        // by the list's key. Only the presence of "me" makes the player a participant; rank and
        // place may be absent all the same.
        ping.list.emplace(type, TourEntry{.cid = idText(entry["cid"]).value_or(""),
                                          .type = entry["type"].text().value_or(std::string{type}),
                                          .status = readStatus(entry["status"]),
                                          .close = entry["close"].integer64(),
                                          .finish = entry["finish"].integer64(),
                                          .me = entry["me"].exists(),
                                          .rank = entry["me"]["rank"].number(),
                                          .n = entry["me"]["n"].integer()});
    }
    return ping;
}

TourBoard::Row readRow(JsonView row) {
    return {.uid = idText(row["uid"]).value_or(""),
            .name = row["name"].text(),
            .team = idText(row["team"]),
            .tname = row["tname"].text(),
            .icon = row["icon"],
            .value = row["value"].integer().value_or(0),
            .n = row["n"].integer().value_or(0),
            .prize = Goods::read(row["prize"])};
}

TourBoard readBoard(const Reply& reply) {
    const std::string type = reply["type"].text().value_or("");
    TourBoard board{.error = reply.error(),
                    .status = readStatus(reply["status"]),
                    .type = type,
                    .value = reply["value"].text().value_or(type),
                    .close = reply["close"].integer64(),
                    .finish = reply["finish"].integer64(),
                    .next = reply["next"].integer64(),
                    .uid = idText(reply["me"]["uid"]),
                    .fix = idText(reply["me"]["fix"])};
    for (const JsonView row : reply["list"].items()) {
        if (row.isObject()) board.list.push_back(readRow(row));
    }
    return board;
}

// `owed` stays at its default here; `fix` fills it in, since the entry comes beside the reply and
// not in it.
TourPrize readPrize(const Reply& reply) {
    return {reply.error(), reply["status"].text().value_or(""), Goods::read(reply["reward"])};
}

}  // namespace

// Builds the callback for one kind of record. The owner is only watched: once it is gone, `done`
// is skipped, but a good answer is still fired for the other listeners. The caller hears the
// answer before they do.
template <class Record>
umbo::OnReply Challenge::announcing(std::string event, Record (*read)(const Reply&), const Owner& owner,
                                    Done<Record> done) {
    return [this, event, read, caller = owner.watch(), done](const Reply& reply) {
        const Record record = read(reply);
        if (caller.alive()) call(done, record);
        if (!record.error) fireup(event, record);
    };
}

void Challenge::ping(const Owner& owner, Done<TourPing> done) {
    send(Route::direct, "cPing", {}, announcing("ping", readPing, owner, std::move(done)));
}

void Challenge::list(const std::string& type, const Owner& owner, Done<TourBoard> done) {
    send(Route::direct, "cList", {{"t", type}}, announcing("list", readBoard, owner, std::move(done)));
}

void Challenge::fin(const std::string& type, const Owner& owner, Done<TourBoard> done) {
    send(Route::direct, "cFin", {{"t", type}}, announcing("fin", readBoard, owner, std::move(done)));
}

void Challenge::fix(const std::string& token, const Owner& owner, Done<TourPrize> done) {
    // Nothing is queued or counted without a login; the caller has its error before `fix` returns.
    if (!data_.connected()) return call(done, readPrize(Reply::failure("connect")));

    // Kept until it is answered, so that a prize that the server has granted reaches the player after a kill too.
    firecnt(1);
    // The request belongs to this object and not to the caller, so the answer is handled even when
    // the caller has gone.
    data_.qapiClaim("cFix", {{"fix", token}}, *this,
                    [this, caller = owner.watch(), done = std::move(done)](const Reply& reply, Owed owed) {
                        firecnt(-1);
                        TourPrize prize = readPrize(reply);
                        // Set before `done` runs, because the caller needs the entry to credit the
                        // prize.
                        prize.owed = owed;
                        if (prize.error) log_.error(*prize.error);
                        if (caller.alive()) {
                            call(done, prize);
                        } else {
                            // Nobody is left to credit the goods, so the ledger pays them out
                            // here; otherwise they would just stay owed.
                            data_.ledger.payAll(owed);
                        }
                        if (!prize.error) fireup("fix", prize);
                    });
}

void Challenge::inc(const Amounts& stats, const Owner& owner, umbo::OnReply done) {
    // The wrapper gives `send` something to call even when `done` was left empty.
    send(Route::kept, "cData", {{"stats", stats}},
         owner.guard([done = std::move(done)](const Reply& reply) { call(done, reply); }));
}

// `done` must not be empty, as it is called without a check. The kept route skips the login test,
// because its queue holds the request until there is a login.
void Challenge::send(Route route, const std::string& method, const umbo::Params& params, const umbo::OnReply& done) {
    // Answers before the count is raised, so there is nothing to lower.
    if (route != Route::kept && !data_.connected()) return done(Reply::failure("connect"));

    firecnt(1);
    const auto answered = [this, done](const Reply& reply) {
        // Lowered before `done`, so that a callback which looks at the count, or sends again, no
        // longer finds this request in it.
        firecnt(-1);
        if (const auto error = reply.error()) log_.error(*error);
        done(reply);
    };
    switch (route) {
        case Route::direct: return data_.uapi(method, params, *this, answered);
        case Route::kept: return data_.qapiKept(method, params, *this, answered);
    }
}

}  // namespace tilepop
