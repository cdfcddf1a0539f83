// The hub's line to the server: counted requests, and the queue that sends one at a time.

#include "data/data.hpp"

#include "engine/engine.hpp"
#include "umbo/device.hpp"

#include <algorithm>
#include <utility>

namespace tilepop {

using umbo::OnReply;
using umbo::Params;
using umbo::Reply;

namespace {

/// What the server hands over in its answer to a kept request: the reward of a claim that it granted. A restarted
/// game knows a request by its method and form alone, so this is the one place that reads it.
Amounts granted(const std::string& method, const Params& params, const Reply& reply) {
    if (reply.isError() || reply["status"].text() != "ok") return {};
    const bool claims = method == "cFix" || (method == "achieves" && params.contains("claim")) ||
                        (method == "teamHelp" && params.contains("claim"));
    if (claims) return Goods::read(reply["reward"]).flat();
    // Sending help earns its gold only when it counted.
    if (method == "teamHelp" && params.contains("send") && reply["helps"].integer()) {
        return reply["reward"].isObject() ? Goods::read(reply["reward"]).flat() : Amounts{{"gold", 1}};
    }
    return {};
}

}  // namespace

void Data::api(const std::string& method, const Params& params, const Owner& owner, OnReply callback) {
    firecnt(1);
    srv().api(method, params, *this,
              [this, caller = owner.watch(), callback = std::move(callback)](const Reply& reply) {
                  firecnt(-1);
                  if (cnt() == 0) qnext();
                  if (caller.alive()) call(callback, reply);
              });
}

void Data::uapi(const std::string& method, Params params, const Owner& owner, OnReply callback) {
    const auto& session = srv().session();
    if (!session || !session->token) {
        log_.warning("uapi:disconnected", method);
        return call(callback, Reply::disconnected());
    }

    if (params.contains("rid") && !filed()) {
        log_.warning("uapi:waits for its save", method);
        return qapi(method, std::move(params), owner, std::move(callback));
    }

    // Whatever the files kept under that name, a request goes as the player that the game is.
    params["token"] = *session->token;
    api(method, params, *this,
        [this, method, sentAs = session->uid, caller = owner.watch(),
         callback = std::move(callback)](const Reply& answer) {
            // The answer to a request that left as a former player is no part of the records of the one that the
            // game is now, and the exchange that it held back goes again.
            const bool switched = srv().session() && srv().session()->uid != sentAs;
            if (switched) log_.warning("uapi:answered as another player", method);
            const Reply reply = switched ? Reply::failure("switched") : answer;
            if (caller.alive()) call(callback, reply);
            if (!reply.isError()) fireup("srv:" + method, reply);
            if (switched) sync();
        });
}

void Data::qapi(std::string method, Params params, const Owner& owner, OnReply callback) {
    const auto answer = [callback = std::move(callback)](const Reply& reply) { call(callback, reply); };
    queue(std::move(method), std::move(params), {}, owner.guard(answer));
}

void Data::queue(std::string method, Params params, std::string kept, OnReply callback) {
    queue_.push_back({std::move(method), std::move(params), std::move(callback), std::move(kept), uid()});
    if (cnt() == 0) qnext();
}

void Data::qapiKept(std::string method, Params params, const Owner& owner, OnReply callback) {
    qapiClaim(std::move(method), std::move(params), owner,
              [callback = std::move(callback)](const Reply& reply, Owed) { call(callback, reply); });
}

void Data::qapiClaim(std::string method, Params params, const Owner& owner, OnGranted callback) {
    const std::string key = keepInOutbox(method, params, {});
    queueKept(key, method, params, owner, std::move(callback));
}

void Data::qapiPurchase(std::string method, Params params, Owed purchase, const Owner& owner, OnReply callback) {
    const std::string key = keepInOutbox(method, params, {{"bought", purchase.id}});
    queueKept(key, method, params, owner,
              [callback = std::move(callback)](const Reply& reply, Owed) { call(callback, reply); });
}

std::string Data::keepInOutbox(const std::string& method, Params& params, Params kept) {
    const umbo::Value outbox = local_.value("outbox");
    const std::string key = freeKey(umbo::toParams(outbox));
    params["rid"] = requestId();
    kept.emplace("method", method);
    kept.emplace("params", params);
    if (const auto player = uid()) kept.emplace("uid", *player);
    local_.set("outbox", umbo::assign(outbox, {{key, kept}}));
    local_.save();
    return key;
}

bool Data::awaits(Owed purchase) const {
    const Params outbox = umbo::toParams(local_.value("outbox"));
    return purchase.id != 0 && std::any_of(outbox.begin(), outbox.end(), [&purchase](const auto& request) {
               return request.second["bought"].integer() == purchase.id;
           });
}

bool Data::decidePurchase(Owed purchase, const Reply& reply) {
    if (purchase.id == 0) return false;
    // Any answer but those that go again is final: made, or refused with nothing made.
    if (!reply.isError() && reply["status"].text() == "ok") {
        ledger.delivered(purchase);
        return false;
    }
    ledger.refund(purchase);
    return true;
}

void Data::queueKept(const std::string& key, const std::string& method, const Params& params, const Owner& owner,
                     OnGranted callback) {
    kept_.insert(key);
    queue(method, params, key,
          [this, key, method, params, caller = owner.watch(), callback = std::move(callback)](const Reply& reply) {
              kept_.erase(key);
              // It waits for the next login.
              if (goesAgain(reply)) {
                  if (caller.alive() && callback) callback(reply, {});
                  return;
              }
              // A kill between the two would lose what the server granted, or bring it twice with the repeat.
              Owed owed;
              const Owed bought{local_.value("outbox")[key]["bought"].integer().value_or(0)};
              bool refunded = false;
              {
                  const Storage::Hold hold{local_};
                  local_.set("outbox", umbo::assign(local_.value("outbox"), {{key, umbo::Value{}}}));
                  local_.save();
                  if (const Amounts goods = granted(method, params, reply); !goods.empty()) owed = ledger.owe(goods);
                  refunded = decidePurchase(bought, reply);
              }
              if (refunded) commit();
              if (caller.alive() && callback) return callback(reply, owed);
              ledger.payAll(owed);
          });
}

void Data::queueOutbox() {
    for (const auto& [key, request] : umbo::toParams(local_.value("outbox"))) {
        // Another player's wait for that one's login.
        const auto owner = umbo::idText(request["uid"]);
        if (owner && uid() && owner != uid()) continue;
        if (!kept_.contains(key)) {
            queueKept(key, request["method"].text().value_or(""), umbo::toParams(request["params"]), *this, {});
        }
    }
}

std::string Data::freeKey(const Params& outbox) const {
    int key = 1;
    while (outbox.contains(std::to_string(key)) || kept_.contains(std::to_string(key))) ++key;
    return std::to_string(key);
}

void Data::keepName(Params& outbox, const std::string& last) {
    // The name in the files is the former player's: chosen by him, it waits for his login as his "setName", and the
    // new player's own takes its place.
    const auto session = srv().session();
    const auto name = local_.find(ulocal::name);
    if (name && (!session || name != session->name)) {
        outbox[freeKey(outbox)] = Params{{"method", "setName"}, {"params", nameRequest(*name)}, {"uid", last}};
        log_.warning("name:kept for another player");
    }
    local_.set("name_request", umbo::Value{});
    local_.set(ulocal::name.name, session ? umbo::Value{session->name} : umbo::Value{});
    nameSent_.reset();
}

void Data::keepOtherPlayers(const std::string& player) {
    for (const Amounts& goods : ledger.keepOtherPlayers(player)) {
        log_.warning("ledger:kept for another player", umbo::Value{goods}.dump());
    }

    // A request belongs to the player that the files were logged in as when it was made; one made before any login,
    // or kept by an older version without its player, to the one that they were logged in as last, whose name it takes
    // now.
    const std::optional<std::string> last = uid();
    const auto ownerOf = [&](const std::optional<std::string>& made) { return made ? made : last; };
    const auto another = [&](const std::optional<std::string>& made) {
        const std::optional<std::string> owner = ownerOf(made);
        return owner && *owner != player;
    };
    Params outbox = umbo::toParams(local_.value("outbox"));
    bool changed = false;
    for (auto& [key, request] : outbox) {
        if (umbo::idText(request["uid"]) || !last) continue;
        request = umbo::assign(request, {{"uid", *last}});
        changed = true;
    }

    // The exchanges in flight for another player wait for him as kept requests: the server may have applied them for
    // him, and what they send is his, never this one's.
    // One that an earlier switch kept already, killed before the player's data let it go, is kept once.
    const auto keep = [&](const std::string& method, const Flight& flight) {
        changed = true;
        log_.warning("flight:kept for another player", method);
        const bool held = std::any_of(outbox.begin(), outbox.end(), [&flight](const auto& request) {
            return request.second["params"]["rid"].text() == flight.rid;
        });
        if (!held) {
            outbox[freeKey(outbox)] =
                Params{{"method", method}, {"params", flight.request()}, {"uid", ownerOf(flight.uid)}};
        }
    };
    const std::optional<Flight> data = data_.flight();
    if (data && another(data->uid)) keep("data", *data);
    if (last && *last != player) {
        keepName(outbox, *last);
        changed = true;
    }
    std::vector<std::pair<std::string, Flight>> others;
    for (const std::string record : {"powerups", "hearts", "achieves"}) {
        if (const std::optional<Flight> flight = this->flight(record); flight && another(flight->uid)) {
            keep(record, *flight);
            others.emplace_back(record, *flight);
        }
    }
    if (changed) {
        // In the same save as the flights of the local record go, and before the player's data lets its own go.
        local_.set("outbox", outbox);
        for (const auto& [record, flight] : others) {
            if (record == "powerups") powerups.drop();
            if (record == "hearts") dropHearts(flight);
            if (record == "achieves") achieves.drop();
        }
        local_.save();
    }
    if (data && another(data->uid)) {
        data_.drop();
        data_.save();
    }
    if (last && *last != player) keepUnsent(*last);

    // Those already queued are answered as if never sent: another player's kept ones wait in the outbox.
    std::deque<Request> unsent;
    std::erase_if(queue_, [&](Request& request) {
        if (!another(request.uid)) return false;
        unsent.push_back(std::move(request));
        return true;
    });
    for (const Request& request : unsent) request.callback(Reply::disconnected());
}

void Data::keepUnsent(const std::string& former) {
    // The player's data is a file of its own: what it has not sent becomes its flight there, saved before the outbox
    // has it, so that a kill in between keeps it once, with its id, at the next login.
    std::optional<Flight> data;
    if (!data_.flight() && !data_.delta().data.empty()) {
        data_.fly(requestId(), former);
        local_.save();
        data_.save();
        data = data_.flight();
    }

    // The others are in the same file as the outbox, and go in one save, which must take before the player's data
    // lets its own go.
    {
        const Storage::Hold hold{local_};
        Params outbox = umbo::toParams(local_.value("outbox"));
        const auto keep = [&](const std::string& method, const Flight& flight) {
            outbox[freeKey(outbox)] = Params{{"method", method}, {"params", flight.request()}, {"uid", former}};
            log_.warning("unsent:kept for another player", method);
        };
        if (data) keep("data", *data);
        // Each as its exchange would send it next.
        const auto fresh = [this](const std::string& record, const Params& params) {
            return this->flight(record) ? std::nullopt : fly(record, params);
        };
        const Amounts boosters = nonZero(powerups.delta());
        if (const auto flight = fresh("powerups", {boosters.begin(), boosters.end()})) {
            keep("powerups", *flight);
            powerups.drop();
        }
        // His count bounds his change, as it does in his own exchanges; the new player's count is the server's answer.
        const HeartsRecord counted = hearts();
        if (const auto flight =
                counted.delta ? fresh("hearts", {{"inc", *counted.delta}, {"max", counted.v}}) : std::nullopt) {
            keep("hearts", *flight);
            dropHearts(*flight);
        }
        const Amounts stats = achieves.dirty();
        if (const auto flight = stats.empty() ? std::nullopt : fresh("achieves", {{"stats", stats}})) {
            keep("achieves", *flight);
            achieves.drop();
        }
        local_.set("outbox", outbox);
        local_.save();
    }
    if (data) {
        data_.drop();
        data_.save();
    }
}

std::optional<Flight> Data::flight(const std::string& record) const {
    return Flight::read(local_.value(record)["flight"]);
}

std::optional<Flight> Data::fly(const std::string& record, const Params& params) {
    if (auto flight = this->flight(record)) return flight;
    if (params.empty()) return std::nullopt;
    Flight flight{requestId(), params, uid()};
    local_.set(record, umbo::assign(local_.value(record), {{"flight", flight.value()}}));
    local_.save();
    return flight;
}

bool Data::land(const std::string& record, const Flight& flight, const Reply& reply) {
    const std::optional<Flight> held = this->flight(record);
    if (goesAgain(reply) || !held || held->rid != flight.rid) return false;
    local_.set(record, umbo::assign(local_.value(record), {{"flight", umbo::Value{}}}));
    return true;
}

bool Data::goesAgain(const Reply& reply) {
    const auto error = reply.error();
    // "switched": it left as a former player, whose next login sends it again.
    return error == "disconnected" || error == "failed" || error == "expired" || error == "switched";
}

Params Data::withId(Params params) {
    params["rid"] = requestId();
    local_.save();
    return params;
}

std::string Data::requestId() {
    // A part of its own for each start, so that the count may begin again with new files, and so that no start takes
    // the ids of an earlier one whose count never reached the file while the disk was full, though the clock has been
    // set back since: from the device, the moment and the count as this start found it. It repeats with the run, as
    // play does.
    // The count goes through a double, which holds it exactly below 2^53; one beyond, as damaged files may hold,
    // would hand out one id again and again, so it begins again under a new part.
    constexpr std::int64_t exactCounts = std::int64_t{1} << 53;
    const umbo::Value counter = local_.value("rid");
    const std::optional<std::int64_t> held = counter["next"].integer64();
    const bool counts = held && *held < exactCounts;
    std::string base = counter["base"].text().value_or("");
    if (base.empty() || !idsBased_ || !counts) {
        constexpr std::string_view digits = "0123456789abcdefghijklmnopqrstuvwxyz";
        std::uint64_t bits = 14695981039346656037ULL;  // FNV-1a
        const std::string seed = services_.device.id() + ":" + std::to_string(now()) + ":" + base + ":" +
                                 std::to_string(counter["next"].integer64().value_or(0));
        for (const char c : seed) bits = (bits ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        base.clear();
        for (int i = 0; i < 12; ++i, bits /= digits.size()) base += digits[bits % digits.size()];
        idsBased_ = true;
    }
    const std::int64_t next = counts ? std::max<std::int64_t>(*held, 1) : 1;
    local_.set("rid", Params{{"base", base}, {"next", next + 1}});
    return base + "." + std::to_string(next);
}

bool Data::filed() const {
    return data_.lastSaveTook() && local_.lastSaveTook();
}

void Data::awaitFiles() {
    if (std::exchange(awaitingFiles_, true)) return;
    // A hold's save comes within the step; after a write that failed, the records are written again now and then.
    services_.engine.timers.delayProtected(filesFailed_ ? 1s : 0ms, *this, [this] {
        awaitingFiles_ = false;
        save();
        filesFailed_ = !filed();
        if (cnt() == 0) qnext();
    });
}

bool Data::qnext() {
    if (!connected() || queue_.empty()) return false;

    // One with an id leaves only once the files hold it with that id, so that whatever the server may have heard, a
    // restart after a kill sends again as it was, never anew; what could not be written may be lost. Meanwhile those
    // without an effect go ahead, and the rest keep their order.
    const auto carriesId = [](const Request& request) { return request.params.contains("rid"); };
    const bool filed = this->filed();
    if (!filed && std::any_of(queue_.begin(), queue_.end(), carriesId)) awaitFiles();
    const auto next = filed ? queue_.begin() : std::find_if_not(queue_.begin(), queue_.end(), carriesId);
    if (next == queue_.end()) return false;
    const Request request = std::move(*next);
    queue_.erase(next);
    uapi(request.method, request.params, *this, [this, callback = request.callback](const Reply& reply) {
        // The dropped ones are answered too, so that no exchange stays marked as under way.
        // Those queued behind an answer for a former player are the present one's.
        const bool failed = reply.isError() && reply.error() != "switched";
        const auto dropped = failed ? std::exchange(queue_, {}) : std::deque<Request>{};
        callback(reply);
        for (const Request& unsent : dropped) unsent.callback(Reply::disconnected());
    });
    return true;
}

}  // namespace tilepop
