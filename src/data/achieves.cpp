/*
 * Counts statistics locally, sends them to the server and claims the rewards of achievements.
 * Amounts not yet confirmed stay in the record under "stats" and the server's items under "list";
 * `progress` lays the first over the second. `sync` sends the unsent amounts as a flight and
 * subtracts them when it is answered. A claim waits until a running sync has ended and the unsent
 * amounts have been sent once, so `syncing_` and `waiting_` tie the two paths together.
 */
#include "data/achieves.hpp"

#include "data/data.hpp"

#include <utility>

namespace tilepop {
namespace {

using umbo::Params;
using umbo::Reply;
using umbo::Value;

const char* const recordName = "achieves";

/// How the values of a statistic combine. For `min`, 0 stands for no value yet.
enum class Method { inc, max, min };

struct Tracking {
    std::string statistic;
    Method method;
};

Tracking trackingOf(std::string_view id, JsonView definition) {
    // The achievement's own id serves as the statistic when none is named, and an absent or
    // unknown method means `inc`.
    Tracking tracking{definition["vid"].text().value_or(std::string{id}), Method::inc};
    const auto method = definition["method"].text();
    if (method == "max") tracking.method = Method::max;
    if (method == "min") tracking.method = Method::min;
    return tracking;
}

/// Each statistic once, however many achievements count it.
std::map<std::string, Method> trackedStatistics(JsonView definitions) {
    std::map<std::string, Method> tracked;
    for (const auto& [id, definition] : definitions.members()) {
        const Tracking tracking = trackingOf(id, definition);
        // `emplace` keeps the first entry, so if two achievements give one statistic different
        // methods, the first one read decides.
        tracked.emplace(tracking.statistic, tracking.method);
    }
    return tracked;
}

int combined(Method method, int stored, int given) {
    if (method == Method::inc) return cappedSum(stored, given);
    if (method == Method::max) return std::max(stored, given);
    // With 0 stored, a given 7 is taken as it is; after that a 9 leaves 7 and a 4 replaces it.
    return stored == 0 ? given : std::min(stored, given);
}

// A sum keeps the difference: 8 stored and 5 confirmed leave 3. A record can't be split, so a
// maximum of 12 stays whole when 9 was confirmed, and becomes 0 when 12 was.
int stillUnsent(Method method, int stored, int confirmed) {
    if (method == Method::inc) return cappedSum(stored, -confirmed);
    const bool improvedSince = method == Method::max ? stored > confirmed : stored < confirmed;
    return improvedSince ? stored : 0;
}

AchieveItem newItem(JsonView definition, const Tracking& tracking) {
    AchieveItem item{.n = static_cast<int>(definition["v"].items().size())};
    if (const auto target = definition["v"].at(0).integer()) {
        item.next = AchieveItem::Next{
            .r = Achieves::reward(definition["reward"], 1), .v = {0, *target}, .vid = tracking.statistic};
    }
    return item;
}

/// Lays an unsent value over an item. Doing so again gives the same, since the base is kept.
void overlay(AchieveItem& item, Method method, int unsent) {
    if (!item.next) return;
    AchieveItem::Next& next = *item.next;
    if (unsent > 0) {
        const AchieveItem::Count base = next.ov.value_or(next.v);
        // Starts from the base and not from the value shown: 3 of 10 with 4 unsent gives 7 of 10,
        // and 7 again the next time rather than 11. The target caps it, so 9 unsent gives 10 of
        // 10.
        next.v = {std::min(combined(method, base.current, unsent), base.target), base.target};
        next.ov = base;
    }
    if (next.v.current >= next.v.target) {
        // The tier moves from `next` to `claim`. A later call then returns at the top and leaves
        // the claim as it is.
        item.claim = AchieveItem::Claim{.i = item.i + 1, .v = next.v.target, .r = next.r};
        item.next.reset();
    }
}

}  // namespace

Achieves::Achieves(Data& data, umbo::Log& log) : data_{data}, log_{log.px("data.achieves")} {
    // A sync may now sit in the queue until the next login, and the player must not wait with it.
    data_.listen<Data::Connected>(*this, [this](Data::Connected login) {
        if (!login.connected) releaseClaims("connect");
    });
}

RewardMap Achieves::reward(JsonView recipe, int tier) {
    RewardMap goods;
    for (const auto& [kind, amounts] : recipe.members()) {
        // Tiers count from 1, so tier 2 of the amounts 10, 20, 30 gives 20. A single number holds
        // for every tier, and a kind without a whole number is left out.
        const auto amount = (amounts.isArray() ? amounts.at(tier - 1) : amounts).integer();
        if (amount) goods.items.emplace(kind, *amount);
    }
    return goods;
}

JsonDocument Achieves::config() const {
    JsonDocument definitions = data_.config(recordName).data;
    if (definitions.size() == 0) log_.warning("no config");
    return definitions;
}

Value Achieves::storage() const {
    return data_.misc().value(recordName);
}

void Achieves::storage(const Value& record) {
    data_.misc().set(recordName, record);
}

void Achieves::store(const std::string& field, const Value& value) {
    storage(umbo::assign(storage(), {{field, value}}));
}

Amounts Achieves::dirty() const {
    return nonZero(readAmounts(stored("stats")));
}

void Achieves::inc(const Amounts& stats) {
    Amounts unsent = dirty();
    for (const auto& [name, method] : trackedStatistics(config())) {
        // Only tracked statistics are taken over; others in `stats`, and amounts of 0, are
        // ignored.
        if (const int given = amountOf(stats, name)) unsent[name] = combined(method, unsent[name], given);
    }
    store("stats", unsent);
    fireProgress();
}

void Achieves::uninc(const Amounts& stats) {
    // A statistic that nothing tracks any more is subtracted, or it would be sent for ever.
    auto methods = trackedStatistics(config());
    Amounts unsent = dirty();
    for (const auto& [name, confirmed] : stats) {
        const Method method = methods.contains(name) ? methods[name] : Method::inc;
        unsent[name] = stillUnsent(method, unsent[name], confirmed);
    }
    store("stats", nonZero(unsent));
}

std::optional<Achieves::Progress> Achieves::progress() {
    const JsonDocument definitions = config();
    if (definitions.size() == 0) return std::nullopt;

    const Value list = stored("list");
    const Amounts unsent = dirty();
    Progress progress;
    for (const auto& [id, item] : list.members()) {
        if (item.isObject()) progress.items.emplace(id, AchieveItem::read(item));
    }

    Params updated;
    for (const auto& [id, definition] : definitions.members()) {
        const Tracking tracking = trackingOf(id, definition);
        const bool listed = list[id].isObject();
        AchieveItem item = listed ? progress.items[std::string{id}] : newItem(definition, tracking);
        overlay(item, tracking.method, amountOf(unsent, tracking.statistic));

        if (item.claim) ++progress.claims;
        if (listed) updated.emplace(id, item.value());
        // Before the server has sent a list, each defined achievement is shown as new. Once there
        // is one, only listed achievements appear, and the overlaid items are written back to it.
        if (listed || !list.isObject()) progress.items[std::string{id}] = std::move(item);
    }
    if (list.isObject()) store("list", umbo::assign(list, updated));
    return progress;
}

std::optional<Achieves::Progress> Achieves::fireProgress() {
    auto now = progress();
    if (now) fireup(*now);
    return now;
}

void Achieves::commit(const umbo::OnReply& done) {
    // With nothing unsent there is no request, and `done` isn't called.
    if (!dirty().empty()) sync(done);
}

void Achieves::sync(const umbo::OnReply& done) {
    // Only one sync runs at a time. A second call gets an empty reply at once, not the result of
    // the running one.
    if (syncing_) return call(done, Reply{});
    syncing_ = true;
    firecnt(1);

    const Amounts changed = dirty();
    Params params;
    if (!changed.empty()) params["stats"] = changed;
    // Must be asked before `fly`, to tell a flight left over from an earlier attempt from the one
    // made now.
    const bool again = data_.flight(recordName).has_value();
    const std::optional<Flight> flight = data_.fly(recordName, params);
    const Params request = flight ? flight->request() : Params{};
    data_.qapi("achieves", request, *this, [this, flight, again, done](const Reply& reply) {
        firecnt(-1);
        syncing_ = false;
        const bool answered = flight && data_.land(recordName, *flight, reply);
        if (const auto error = reply.error()) {
            log_.error(*error);
        } else {
            store("list", reply);
            // Subtracts what the flight carried, not what is unsent now: if 5 were sent and 3 were
            // added meanwhile, 3 remain. This has to come before `fireProgress`, or the confirmed
            // 5 would be laid over the new list a second time.
            if (answered) uninc(readAmounts(Value{flight->params}["stats"]));
            data_.misc().save();  // Else a game that is killed now would send them again.
            fireProgress();
            // What changed while it was to go again follows at once, as it would have gone with it.
            if (answered && again) commit();
        }
        call(done, reply);
        // Runs after the follow-up `commit`; if that started another sync, the released claims
        // simply queue again.
        releaseClaims(reply.error());
    });
}

void Achieves::drop() {
    const std::optional<Flight> flight = data_.flight(recordName);
    if (!flight) return;
    store("flight", Value{});
    // Treats the amounts of the abandoned flight as confirmed, so they aren't sent again, while
    // anything counted since then stays.
    uninc(readAmounts(Value{flight->params}["stats"]));
}

void Achieves::claim(const std::string& id, int tier, const Owner& owner, OnClaimed done) {
    advance({id, tier, owner.watch(), std::move(done)});
}

void Achieves::advance(PendingClaim claim) {
    if (!data_.connected()) {
        claim.answer({.error = "connect"});
    } else if (syncing_) {
        waiting_.push_back(std::move(claim));
    } else if (!claim.committed && !dirty().empty()) {
        // Marks that the claim has had its sync. Without it, statistics that keep arriving could
        // send the claim back to the queue again and again. It is queued before `sync` starts, so
        // that the sync's end finds it.
        claim.committed = true;
        waiting_.push_back(std::move(claim));
        sync();
    } else {
        firecnt(1);
        data_.qapiClaim("achieves", {{"claim", claim.id + ":" + std::to_string(claim.tier)}}, *this,
                        [this, claim](const Reply& reply, Owed owed) { receiveClaim(claim, reply, owed); });
    }
}

void Achieves::releaseClaims(const std::optional<std::string>& error) {
    // The queue is emptied before the loop, because `advance` may push a claim back into it while
    // the loop runs. A claim whose owner is gone is dropped here, before any request for it was
    // sent.
    for (PendingClaim& claim : std::exchange(waiting_, {})) {
        if (error) {
            claim.answer({.error = error});
        } else if (claim.owner.alive()) {
            advance(std::move(claim));
        }
    }
}

void Achieves::receiveClaim(const PendingClaim& claim, const Reply& reply, Owed owed) {
    firecnt(-1);
    if (const auto error = reply.error()) {
        log_.error(*error);
        claim.answer({.error = error});
        return;
    }

    Claimed result{.reward = Goods::read(reply["reward"])};
    if (reply["item"].isObject()) {
        result.item = AchieveItem::read(reply["item"]);
        if (const Value list = stored("list"); list.isObject()) {
            store("list", umbo::assign(list, {{claim.id, reply["item"]}}));
        }
    }

    // An answer without a status counts as failed. Any status but "ok" starts a general sync and
    // is passed on as the error.
    const std::string status = reply["status"].text().value_or("failed");
    if (status != "ok") {
        data_.sync();
        claim.answer({.error = status});
        return;
    }
    data_.data().apply(reply["data"], {});
    // The hub has owed the reward since the answer, so that a kill from now on neither loses it nor brings it twice.
    result.owed = owed;
    // With the owner gone nobody is left to present the reward, so it is paid out here.
    if (!claim.owner.alive()) data_.ledger.payAll(result.owed);
    if (!claim.answer(result)) fireProgress();
}

}  // namespace tilepop
