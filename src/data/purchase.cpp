/*
 * Sells packs through the platform's store, credits their goods through the ledger and reports
 * each order to the game server. A sale arrives from `buy` or, unasked, through
 * `deliverUnclaimed`; `deliver` queues and credits it. From there `sync` starts a run in which
 * `send` and `onAnswer` call each other until no order of this player is left. The counter lets
 * only one such run go at a time, and the queue is saved after each change that an answer makes.
 */
#include "data/purchase.hpp"

#include "data/data.hpp"
#include "umbo/core.hpp"
#include "umbo/device.hpp"

namespace tilepop {
namespace {

using Order = umbo::Store::Order;

// Counts of 0, 1 and 2 keep an order that was answered "failed", and 3 drops it, so it is sent
// again up to three times. Being disconnected does not count.
constexpr int retries = 3;
// At this length the oldest id makes room for the new one.
constexpr std::size_t deliveriesRemembered = 200;
/// The member of a waiting order that names the player it was bought by, which the server is not sent.
constexpr const char* playerField = "uid";

std::string fullPackId(const std::string& group, const std::string& id) {
    return group + "." + id;
}

}  // namespace

Purchase::Purchase(Data& data, umbo::Store& store, umbo::Device& device, umbo::Log& log)
    : data_{data}, store_{store}, device_{device}, log_{log.px("data.purchase")}, storage_{device, log, "purchase"} {
    // Must come before the handlers below, since a sale that the store reports is checked against
    // the loaded `delivered_`.
    load();
    data.listen<Data::Started>(*this, [this](Data::Started) { refresh(data_.config("config")); });
    data.listen<ConfigRecord>("config", *this, [this](const ConfigRecord& record) { refresh(record); });
    data.listen<Data::SyncOrders>(*this, [this](Data::SyncOrders) { sync(); });
    store.handle<umbo::Store::Unclaimed>(*this, [this](const auto& sale) { return deliverUnclaimed(sale); });
}

void Purchase::load() {
    storage_.load();
    const umbo::Value orders = storage_.value("q");
    q_.clear();
    for (const JsonView order : orders.items()) {
        if (order.isObject()) q_.push_back(umbo::toParams(order));
    }
    // One that an older version kept without its player is the one's that the files are logged in as.
    bool named = false;
    if (const auto player = data_.uid()) {
        // `emplace` leaves a player that is already named. It stands left of `||` so that it runs
        // for every order, also after one has been changed.
        for (Order& order : q_) named = order.emplace(playerField, *player).second || named;
    }

    const umbo::Value delivered = storage_.value("delivered");
    const auto ids = delivered.items();
    delivered_.assign(ids.begin(), ids.end());
    if (named) save();
}

void Purchase::save() {
    storage_.set("q", std::vector<umbo::Value>(q_.begin(), q_.end()));
    storage_.set("delivered", delivered_);
    storage_.save();
}

// The packs and their version stay, so they remain on sale.
void Purchase::reset() {
    storage_.reset();
    q_.clear();
    delivered_.clear();
}

void Purchase::packs(const Owner& owner, umbo::OnReply done) {
    data_.qapi("offers", {}, owner, [done = std::move(done)](const umbo::Reply& reply) {
        if (!reply.error()) done(reply);
    });
}

void Purchase::eachItem(const PackVisitor& visit) {
    for (auto& [group, packs] : packs_) {
        for (auto& [id, pack] : packs) {
            if (visit(fullPackId(group, id), pack)) return;
        }
    }
}

void Purchase::refresh(const ConfigRecord& record) {
    if (record.v == v_) return;
    auto inapps = GameConfig::read(record).inapps;
    if (!inapps) return;
    packs_ = std::move(*inapps);
    // Set only once packs were found, so a document without them does not count as taken.
    v_ = record.v;

    umbo::StoreAdapter::Products products;
    eachItem([&](const std::string& id, const PackRecord& pack) {
        products[id] = store_.sku(pack.id, pack.storeIds);
        return false;
    });
    store_.load(products, *this, [this](const auto& prices) {
        storage_.set("prices", umbo::Params{prices.begin(), prices.end()});
        save();
        toLocal(prices);
    });
}

void Purchase::toLocal(const std::map<std::string, std::string>& prices) {
    // Prices are matched by full pack id, so an answer that comes after the packs were replaced
    // still finds those that remain. A pack without a price in it keeps its own.
    eachItem([&](const std::string& id, PackRecord& pack) {
        if (prices.contains(id)) pack.price = prices.at(id);
        return false;
    });
}

void Purchase::buy(const std::string& group, const std::string& id, const Owner& owner, OnBought done) {
    // Only the answer is bound to the owner. The store's callback below is bound to this object,
    // so the delivery does not hang on the screen that asked.
    const OnBought answer = owner.guard(std::move(done));
    if (!packs_.contains(group) || !packs_.at(group).contains(id)) {
        log_.warning("buy:invalid pack", group, id);
        answer(std::nullopt);
        return;
    }
    const PackRecord& pack = packs_.at(group).at(id);

    // The store's own screen suspends the game, which must not end the login.
    device_.pause();
    // The value is copied into the callback, because `refresh` may replace the packs while the
    // store's screen is open and `pack` would then refer to nothing.
    store_.purchase(fullPackId(group, id), store_.sku(pack.id, pack.storeIds), *this,
                    [this, value = pack.value, answer](const std::optional<Order>& order, const std::string&) {
                        device_.unpause();
                        // An old sale of this product may be reported again just now.
                        const bool isBought = order && !isDelivered(*order);
                        if (isBought) deliver(*order, value);
                        answer(isBought ? std::optional{value} : std::nullopt);
                    });
}

bool Purchase::isDelivered(const Order& order) const {
    const umbo::Value& oid = order.at("oid");
    const std::string id = oid.text().value_or("");
    // Both records are asked, because `delivered_` is written last: after a kill just before that,
    // only the ledger knows the sale. An order without an id in text form counts as not delivered.
    return !id.empty() && (umbo::Array::indexOf(delivered_, oid) > 0 || data_.ledger.sold(id));
}

void Purchase::deliver(const Order& order, const RewardMap& value) {
    const std::size_t position = q_.size();
    q_.push_back(order);
    // Before a first login there is no player to name; `send` then fills the gap.
    if (const auto player = data_.uid()) q_.back()[playerField] = *player;
    save();

    // The goods are owed and the sale noted in one save, and then credited: a kill at any point between the files
    // neither loses them nor brings them twice.
    const std::string oid = order.at("oid").text().value_or("");
    Ledger& ledger = data_.ledger;
    // Without an order id there is no sale to note, so the goods are merely owed. `payAll` credits
    // them at once, since no flight is there to do it on landing.
    ledger.payAll(oid.empty() ? ledger.owe(value.flat()) : ledger.sell(value.flat(), oid));
    data_.save();
    // Taken after the credit, so the total that goes to the server includes the goods of this
    // sale.
    q_[position]["total"] = data_.snapshot(value).value().dump();

    // Only once the goods are saved: after a crash before that, the store's next report must still bring them.
    if (delivered_.size() >= deliveriesRemembered) delivered_.erase(delivered_.begin());
    delivered_.push_back(order.at("oid"));
    save();

    // Offline the order just stays in the saved queue until a later `sync`.
    if (!data_.connected()) return;
    data_.commit();
    sync();
}

bool Purchase::deliverUnclaimed(const umbo::Store::Unclaimed& sale) {
    if (isDelivered(sale.order)) return true;

    // The store starts before the hub does.
    if (!v_) refresh(data_.config("config"));
    Order order = sale.order;
    std::optional<RewardMap> value;
    // The sale names only the store's product, so the pack is found by comparing product ids, and
    // the first match wins. With no match nothing is credited and the result is false.
    eachItem([&](const std::string& id, const PackRecord& pack) {
        if (store_.sku(pack.id, pack.storeIds) != sale.productId) return false;
        order["pack"] = id;
        value = pack.value;
        return true;
    });
    if (value) deliver(order, *value);
    return value.has_value();
}

void Purchase::sync() {
    // Stops here when nothing can be sent, because `send` would take that for the end of a run and
    // call `data_.sync()`.
    if (nextOwn(0) < q_.size() && cnt() == 0) send(0, std::nullopt);
}

std::size_t Purchase::nextOwn(std::size_t position) const {
    const std::optional<std::string> player = data_.uid();
    for (; position < q_.size(); ++position) {
        const auto found = q_[position].find(playerField);
        const auto owner = found == q_[position].end() ? std::nullopt : umbo::idText(found->second);
        // An order without a player, or any order while nobody is logged in, may go. With orders
        // of A, B and A and A logged in, the search from 0 gives 0 and the search from 1 gives 2.
        if (!owner || !player || owner == player) break;
    }
    return position;
}

void Purchase::send(std::size_t position, const std::optional<std::string>& fraud) {
    position = nextOwn(position);
    if (position >= q_.size()) {
        // The end of a run: a fraud message met on the way is announced now, after the other
        // orders had their turn, and takes the place of the sync.
        if (fraud) {
            data_.fireup(BlockedEvent{*fraud});
        } else {
            data_.sync();
        }
        return;
    }

    if (const auto src = store_.src()) q_[position].emplace("src", *src);
    // One bought before the first login is the first player's.
    if (const auto player = data_.uid()) q_[position].emplace(playerField, *player);
    cnt(+1);
    // The player is removed from a copy, so the queued order keeps it for `nextOwn`.
    Order sent = q_[position];
    sent.erase(playerField);
    data_.qapi("order", sent, *this, [this, position, fraud](const umbo::Reply& reply) {
        cnt(-1);
        // The queue may have been emptied by `reset` while the request was under way.
        if (position < q_.size()) onAnswer(reply, position, fraud);
    });
}

void Purchase::onAnswer(const umbo::Reply& reply, std::size_t position, std::optional<std::string> fraud) {
    const auto error = reply.error();
    if (error) log_.error("order", error);
    // Ends the run with the order untouched; the next `sync` starts again from the front.
    if (error == "disconnected") return;

    Order& order = q_[position];
    const int tries = order["_try_"].integer().value_or(0);
    // A failed order stays in its place and the run moves past it, so it does not hold up the
    // rest. Any other answer, further errors included, removes the order, and `position` then
    // already points at the next one.
    if (error == "failed" && tries < retries) {
        order["_try_"] = tries + 1;
        ++position;
    } else {
        if (reply["status"].text() == "fraud") fraud = reply["msg"].text().value_or("");
        q_.erase(q_.begin() + static_cast<std::ptrdiff_t>(position));
    }
    save();
    send(position, fraud);
}

}  // namespace tilepop
