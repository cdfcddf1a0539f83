/*
 * Carries purchases from the game to the store adapter and brings the store's events back.
 * purchase() leaves a handler under the product id, and onEvent() passes each transaction to
 * onTransaction(), which fires an Outcome under that id and so closes the purchase. A paid sale
 * that no handler takes is offered as Unclaimed. On a device without a store api_ is null, and the
 * public calls check for that first.
 */
#include "umbo/store.hpp"

#include "engine/engine.hpp"

namespace tilepop::umbo {

Store::Store(Engine& engine, Log& log, Fb* fb)
    : device_{engine.system.device()}, log_{log.px("umbo.store")}, api_{StoreAdapter::choose(engine, log, fb)} {
    if (!api_) {
        warnUnavailable();
        return;
    }
    // The listener uses api_, so it is handed over only after the member has been set; the service
    // may report events from here on.
    api_->init(guard([this](const StoreEvent& event) { onEvent(event); }));
}

void Store::load(const StoreAdapter::Products& products, const Owner& owner, StoreService::OnPrices done) {
    if (!api_) {
        warnUnavailable();
        return;
    }
    api_->load(products, owner.guard(std::move(done)));
}

std::string Store::sku(const std::string& sharedId, const std::map<std::string, std::string>& idsByStore) const {
    const auto own = idsByStore.find(device_.storeName);
    return own != idsByStore.end() ? own->second : sharedId;
}

std::optional<std::string> Store::src() const {
    if (!api_) return std::nullopt;
    return api_->target();
}

void Store::purchase(const std::string& fullPackId, const std::string& productId, const Owner& owner, OnPurchase done) {
    if (!api_) {
        warnUnavailable();
        done(std::nullopt, "unavailable");
        return;
    }

    // The count and the handler have to be in place before the adapter is called, since the answer
    // can arrive inside that call.
    cnt(+1);
    handle<Outcome>(productId, owner, [this, fullPackId, productId, done = std::move(done)](Outcome outcome) {
        cnt(-1);
        unhandle<Outcome>(productId);
        if (outcome.order) {
            outcome.order->emplace("pack", fullPackId);
        } else {
            log_.warning("purchase:failed", productId, outcome.state);
        }
        done(outcome.order, outcome.state);
        // True marks the sale as claimed; onPurchased() reads it.
        return true;
    });
    api_->purchase(productId);
}

void Store::onEvent(const StoreEvent& event) {
    if (event.kind == StoreEvent::Kind::error) {
        log_.warning("transaction:error");
        if (event.transaction) api_->finish(*event.transaction);
        // The error is not tied to one product, so every open purchase ends as "failed".
        fireupAll(Outcome{.state = "failed"});
    } else if (event.kind == StoreEvent::Kind::init) {
        // For a store that starts late this event can be what makes the adapter ready, and it then
        // runs a waiting price load.
        api_->inited(true);
        api_->restore();
    } else if (event.transaction) {
        onTransaction(*event.transaction);
    }
}

void Store::onTransaction(const Transaction& transaction) {
    const std::string& state = transaction.state;
    if (state == "restored") {
        fireup("restored", transaction);
        // What gets finished is the original sale under this product id, not the restoring
        // transaction itself.
        api_->finish({.productId = transaction.productId, .sale = transaction.original});
    } else if (state == "purchased") {
        onPurchased(transaction);
    } else if (state == "cancelled" || state == "revoked" || state == "failed") {
        onRefused(transaction);
    } else {
        // Any other state also ends the open purchase, without an order, and the transaction is
        // not finished. If it turns to "purchased" later, it arrives as Unclaimed.
        fireup(transaction.productId, Outcome{.state = state});
    }
}

void Store::onPurchased(const Transaction& transaction) {
    fireup("purchase", transaction);

    Order order = api_->data(transaction);
    // insert() only adds to the receipt fields. A "google" order ends up with receipt, sign, src,
    // pid and oid.
    order.insert({{"src", api_->target()}, {"pid", transaction.productId}, {"oid", transaction.sale.identifier}});
    // Without a handler for the product there is no answer, which counts as false.
    if (!fireup(transaction.productId, Outcome{transaction.state, order}).value_or(false)) {
        fireup(Unclaimed{transaction.productId, order});
    }
    // Also a sale that nothing claims, or the service would bring it back at every start.
    api_->finish(transaction);
}

void Store::onRefused(const Transaction& transaction) {
    log_.warning(transaction.productId, transaction.state, transaction.errorType, transaction.errorText);
    const Outcome outcome{.state = transaction.state};
    if (transaction.state != "failed") {
        fireup(transaction.productId, outcome);
        api_->finish(transaction);
        return;
    }

    // A purchase that the player cancelled is not finished here, while other failures are. For a
    // product already owned the store is also asked to restore, where its kind allows that.
    if (transaction.errorType != Transaction::cancelledByPlayer) api_->finish(transaction);
    if (transaction.errorType == Transaction::alreadyOwned) api_->restore();
    fireup(transaction.productId, outcome);
}

void Store::warnUnavailable() const {
    log_.warning("no api available for", device_.platformName, device_.storeName);
}

}  // namespace tilepop::umbo
