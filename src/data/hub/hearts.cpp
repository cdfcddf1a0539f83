// Keeping, announcing and exchanging the hearts.

#include "data/data.hpp"

namespace tilepop {
namespace {

int sentHearts(const Flight& flight) {
    return umbo::Value{flight.params}["inc"].integer().value_or(0);
}

}  // namespace

HeartsRecord Data::storedHearts() const {
    const int limit = status()["heartmax"].integer().value_or(cfg_.heart.max);
    const int time = status()["hearttime"].integer().value_or(cfg_.heart.time);
    return HeartsRecord::read(local_.value("hearts"), {.v = limit, .max = limit, .t = time});
}

void Data::storeHearts(const HeartsRecord& record) {
    local_.set("hearts", record.over(local_.value("hearts")));
}

HeartsRecord Data::hearts() {
    settleHearts(std::nullopt);
    return storedHearts();
}

HeartsRecord Data::hearts(int change) {
    if (connected()) {
        HeartsRecord record = storedHearts();
        record.add(change);
        storeHearts(record);
        heartSync();
    } else {
        settleHearts(change);
    }
    return storedHearts();
}

/// Takes back what exceeds the limit, makes the change and refills. True when that altered, and so announced, them.
bool Data::settleHearts(std::optional<int> change) {
    HeartsRecord record = storedHearts();
    const int limit = std::max(record.max, 0);
    if (record.v > limit) change = cappedSum(change.value_or(0), limit - record.v);
    if (change) record.add(*change);
    const bool refilled = record.refill(now());
    storeHearts(record);

    if (!change && !refilled) return false;
    local_.save();
    heartsUp(record);
    return true;
}

void Data::heartsUp(const HeartsRecord& record) {
    fireup(record);
    fireup(Heart{record.v});
    data_.fireup(Heart{record.v});
}

void Data::heartSync() {
    if (heartsSync_) return log_.debug("heartSync:skipped:in process");

    heartsSync_ = true;
    const HeartsRecord record = hearts();
    umbo::Params params;
    if (record.delta) params = {{"inc", *record.delta}, {"max", record.v}};
    const bool again = this->flight("hearts").has_value();
    const std::optional<Flight> flight = fly("hearts", params);
    qapi("hearts", flight ? flight->request() : umbo::Params{}, *this, [this, flight, again](const umbo::Reply& reply) {
        heartsSync_ = false;
        const bool answered = flight && land("hearts", *flight, reply);
        const int sent = answered ? sentHearts(*flight) : 0;
        // A change made while it was out, such as the heart of a claim answered ahead of it at a start.
        const bool meanwhile = !reply.error() && cappedSum(storedHearts().delta.value_or(0), -sent) != 0;
        if (!reply.error()) takeServerHearts(reply, sent);
        if (!settleHearts(std::nullopt)) heartsUp(storedHearts());
        // What changed while it was to go again, or while it was out, follows at once, as it would have gone with it.
        if (((answered && again) || meanwhile) && storedHearts().delta) heartSync();
    });
}

void Data::dropHearts(const Flight& flight) {
    // The count stays until the server's takes its place.
    HeartsRecord record = storedHearts();
    const int unsent = cappedSum(record.delta.value_or(0), -sentHearts(flight));
    record.delta = unsent != 0 ? std::optional{unsent} : std::nullopt;
    local_.set("hearts", umbo::assign(record.over(local_.value("hearts")), {{"flight", umbo::Value{}}}));
}

/// What changed while the request was out is laid over the server's record, to go with the next exchange.
void Data::takeServerHearts(const umbo::Reply& reply, int sentDelta) {
    const int unsent = cappedSum(storedHearts().delta.value_or(0), -sentDelta);
    local_.set("hearts", reply);
    if (unsent != 0) {
        HeartsRecord record = storedHearts();
        record.add(unsent);
        storeHearts(record);
    }
    local_.save();
}

}  // namespace tilepop
