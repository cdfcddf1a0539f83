#pragma once

#include "umbo/events.hpp"
#include "umbo/store/adapter.hpp"

namespace tilepop::umbo {

/// One interface over the stores that the game is sold in. Its counter is the number of open purchases, and it fires
/// each bought or restored `Transaction` under the name "purchase" or "restored".
class Store final : public CountedGate {
public:
    /// `src`, `pack`, `pid`, `oid` and the store's receipt fields.
    using Order = Params;
    /// The store is told that the purchase is done only when this has returned.
    using OnPurchase = std::function<void(const std::optional<Order>& order, const std::string& state)>;

    /// A product was paid for while no purchase of it was open: it was approved late, or the game was restarted. The
    /// handler answers true when it has delivered the goods. The sale is finished either way.
    struct Unclaimed {
        std::string productId;
        Order order;  ///< Without `pack`.
    };

    /// The HTML5 build sells through `fb`.
    Store(Engine& engine, Log& log, Fb* fb = nullptr);

    /// Turns product ids by full pack id into local price texts by full pack id. It may never answer.
    void load(const StoreAdapter::Products& products, const Owner& owner, StoreService::OnPrices done);

    /// A pack's product id: the one for this build's store, else the one that all stores share.
    std::string sku(const std::string& sharedId, const std::map<std::string, std::string>& idsByStore) const;

    /// The store's name in orders; nothing on a device that has no store.
    std::optional<std::string> src() const;

    /// In the simulator it answers before it returns.
    void purchase(const std::string& fullPackId, const std::string& productId, const Owner& owner, OnPurchase done);

private:
    /// Fired under the product id, whose handler is the open purchase.
    struct Outcome {
        std::string state;
        std::optional<Order> order;
    };

    void onEvent(const StoreEvent& event);
    void onTransaction(const Transaction& transaction);
    void onPurchased(const Transaction& transaction);
    void onRefused(const Transaction& transaction);
    void warnUnavailable() const;

    const DeviceInfo& device_;
    Logger log_;
    std::unique_ptr<StoreAdapter> api_;
};

}  // namespace tilepop::umbo
