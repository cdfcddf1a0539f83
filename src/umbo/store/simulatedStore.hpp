#pragma once

#include "engine/ports/storeService.hpp"

namespace tilepop {
class Engine;
}

namespace tilepop::umbo {

/// The simulator's store: it makes up its prices, and every purchase succeeds at once.
class SimulatedStore final : public StoreService {
public:
    explicit SimulatedStore(Engine& engine) : engine_{engine} {}

    void init(const std::string& /*store*/, Listener listener) override { listener_ = std::move(listener); }
    void loadProducts(const std::vector<std::string>& productIds, OnPrices done) override;
    void purchase(const std::string& productId) override;

private:
    Engine& engine_;
    Listener listener_;
};

}  // namespace tilepop::umbo
