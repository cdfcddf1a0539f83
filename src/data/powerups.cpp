/*
 * Keeps the booster stock, the changes not yet confirmed and the request under way in one record
 * of the misc data. `inc` moves stock and changes together, so the game can go on without an
 * answer. `sync` sends the changes, and `apply` then takes the server's counts as the new base and
 * lays on top whatever changed since the request left.
 */
#include "data/powerups.hpp"

#include "data/data.hpp"

#include <algorithm>

namespace tilepop {
namespace {

const char* const recordName = "powerups";

}  // namespace

umbo::Value Powerups::storage() const {
    return data_.misc().value(recordName);
}

void Powerups::storage(const umbo::Value& record) {
    data_.misc().set(recordName, record);
}

const std::optional<std::map<std::string, PowerupRecord>>& Powerups::config() const {
    return data_.cfg().powerups;
}

std::optional<PowerupRecord> Powerups::config(const std::string& id) const {
    const auto& section = config();
    if (!section || !section->contains(id)) return std::nullopt;
    return section->at(id);
}

int Powerups::get(const std::string& id) const {
    return storage()["values"][id].integer().value_or(0);
}

Amounts Powerups::values() const {
    Amounts held = readAmounts(storage()["values"]);
    if (const auto& section = config()) {
        // `emplace` leaves a held count alone and only adds a 0 for boosters that the record
        // lacks.
        for (const auto& [id, booster] : *section) held.emplace(id, 0);
    } else {
        log_.warning("no config");
    }
    return held;
}

Amounts Powerups::values(std::string_view target) const {
    Amounts held = values();
    std::erase_if(held, [&](const auto& entry) {
        const auto booster = config(entry.first);
        return !booster || booster->target != target;
    });
    return held;
}

// The amounts in `keys` play no part. An id that is neither stored nor configured is missing from
// the result and not 0.
Amounts Powerups::snapshot(const Amounts& keys) const {
    Amounts held = values();
    std::erase_if(held, [&](const auto& entry) { return !keys.contains(entry.first); });
    return held;
}

Amounts Powerups::delta() const {
    return readAmounts(storage()["delta"]);
}

// The record is replaced whole, so the flight has to be carried over, or the note of the request
// under way would be lost.
void Powerups::store(const Amounts& values, const Amounts& delta) {
    storage(umbo::Params{{"values", values}, {"delta", delta}, {"flight", storage()["flight"]}});
}

void Powerups::save() const {
    data_.misc().save();
}

// Using one of 3 boosters, with `factor` -1, leaves a stock of 2 and a change of -1. Nothing here
// stops a count below zero; `use` checks the stock beforehand.
void Powerups::inc(const Amounts& amounts, int factor) {
    Amounts held = values();
    Amounts unsent = delta();
    for (const auto& [id, amount] : amounts) {
        held[id] = cappedSum(held[id], amount * factor);
        unsent[id] = cappedSum(unsent[id], amount * factor);
    }
    store(held, unsent);
}

Payment Powerups::canUse(const Amounts& amounts) const {
    // Stops at the first id that is short and names it. The empty result is what `use` takes as
    // success.
    for (const auto& [id, amount] : amounts) {
        if (get(id) < amount) return {id};
    }
    return {};
}

Payment Powerups::use(const Amounts& amounts) {
    Payment payment = canUse(amounts);
    if (payment) {
        inc(amounts, -1);
        save();
    }
    return payment;
}

Payment Powerups::buy(const std::string& id) {
    const auto booster = config(id);
    if (!booster) {
        log_.warning("no config", id);
        return {id};
    }
    return data_.ledger.buy(booster->price, {{id, booster->value}});
}

bool Powerups::extract(RewardMap& reward) const {
    const auto& section = config();
    if (!section) {
        log_.warning("no config");
        return false;
    }
    for (const auto& [id, booster] : *section) {
        // The node is taken out of `items`, so the same booster does not remain there as well.
        if (const auto item = reward.items.extract(id)) reward.powerups[id] = item.mapped();
    }
    return true;
}

// When all changes are zero nothing is sent, and `done` is not called either.
void Powerups::commit(Callback done) {
    if (!nonZero(delta()).empty()) sync(std::move(done));
}

void Powerups::sync(Callback done) {
    if (cnt() > 0) return call(done);

    const Amounts changed = nonZero(delta());
    // Without a flight the request goes out empty, and its answer takes nothing off the unsent
    // changes.
    const std::optional<Flight> flight = data_.fly(recordName, {changed.begin(), changed.end()});
    // The count drops again first thing in the answer, even a failed one. Otherwise the gate would
    // stay shut and the `commit` that follows a good answer would be turned away above.
    firecnt(1);
    data_.qapi("powerups", flight ? flight->request() : umbo::Params{}, *this,
               [this, flight, done = std::move(done)](const umbo::Reply& reply) {
                   firecnt(-1);
                   const bool answered = flight && data_.land(recordName, *flight, reply);
                   if (const auto error = reply.error()) return log_.error(*error);
                   apply(readAmounts(reply), answered ? readAmounts(umbo::Value{flight->params}) : Amounts{});
                   call(done);
                   // The server's counts lack what changed meanwhile: after a spell offline, all that was bought or won
                   // in it.
                   commit([this] { save(); });
               });
}

void Powerups::drop() {
    const std::optional<Flight> flight = data_.flight(recordName);
    if (!flight) return;
    // Cleared before `store` runs, because that carries the member over as it finds it.
    data_.misc().set(recordName, umbo::assign(storage(), {{"flight", umbo::Value{}}}));
    // The counts stay until the server's take their place; what the request sent is no longer to be sent.
    Amounts unsent = delta();
    for (const auto& [id, change] : readAmounts(umbo::Value{flight->params}))
        unsent[id] = cappedSum(unsent[id], -change);
    store(readAmounts(storage()["values"]), unsent);
}

// If the change is -3 and the request carried -2, -1 stays unsent, and a server count of 5 is
// stored as 4. Ids that are neither in the answer nor changed drop out of the record.
void Powerups::apply(const Amounts& confirmed, const Amounts& committed) {
    Amounts unsent = delta();
    for (const auto& [id, change] : committed) unsent[id] = cappedSum(unsent[id], -change);
    // The server's counts lack what changed meanwhile, until it has heard of that too.
    Amounts held = confirmed;
    for (const auto& [id, change] : unsent) {
        // A server count of 1 with an unsent -2 is held as 0, since a stock cannot be negative.
        if (change != 0) held[id] = std::max(cappedSum(held[id], change), 0);
    }
    store(held, unsent);
}

}  // namespace tilepop
