#pragma once

#include "engine/lifetime.hpp"
#include "engine/ports/storeService.hpp"

namespace tilepop {

class Engine;

/// A store that asks the player and then gives the product away. It has no price list, so the packs keep their own
/// prices, and it remembers nothing, so it has nothing to finish or to restore.
class StandInStore final : public StoreService, public Owner {
public:
    explicit StandInStore(Engine& engine) : engine_{engine} {}

    void init(const std::string& store, Listener listener) override;
    std::string userId() const override { return "stand-in"; }
    void loadProducts(const std::vector<std::string>& /*productIds*/, OnPrices /*done*/) override {}
    void purchase(const std::string& productId) override;

private:
    Transaction sell(const std::string& productId);

    Engine& engine_;
    std::string store_;
    Listener listener_;
};

}  // namespace tilepop
