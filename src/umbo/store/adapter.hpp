#pragma once

#include "engine/lifetime.hpp"
#include "engine/ports/storeService.hpp"
#include "umbo/log.hpp"
#include "umbo/value.hpp"

namespace tilepop {
class Engine;
struct DeviceInfo;
}  // namespace tilepop

namespace tilepop::umbo {

class Fb;
struct StoreKind;

/// A purchase service, spoken to in the manner of its store.
class StoreAdapter {
public:
    /// Product ids by full pack id.
    using Products = std::map<std::string, std::string>;

    /// The adapter for this device; null when it has no store.
    static std::unique_ptr<StoreAdapter> choose(Engine& engine, Log& log, Fb* fb);

    StoreAdapter(const StoreKind& kind, StoreService& service, Logger log);
    /// For a store that is part of the game, not of the device.
    StoreAdapter(const StoreKind& kind, std::unique_ptr<StoreService> service, Logger log);

    std::string target() const;

    void init(StoreService::Listener listener);
    bool inited() const { return inited_; }
    /// Becoming ready runs the price load that was waiting for it.
    void inited(bool ready);

    void load(const Products& products, StoreService::OnPrices done);
    void purchase(const std::string& productId) { service_.purchase(productId); }
    void subscribe(const std::string& productId);
    void finish(const Transaction& transaction);
    void restore();

    /// The receipt fields that enter the order.
    Params data(const Transaction& transaction) const;

private:
    const StoreKind& kind_;
    StoreService& service_;
    std::unique_ptr<StoreService> ownService_;
    Logger log_;
    bool inited_ = false;
    Callback waitingLoad_;
};

}  // namespace tilepop::umbo
