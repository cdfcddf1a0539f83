#pragma once

#include "engine/lifetime.hpp"
#include "engine/ports/storeService.hpp"
#include "umbo/log.hpp"
#include "umbo/value.hpp"

namespace tilepop::umbo {

class PageFb;

/// The HTML5 build's purchase service: payments in the social network's canvas page. It tells no prices.
class FbStore final : public StoreService, public Owner {
public:
    struct PackPrice {
        std::string price;
        std::optional<std::string> price_usd;  ///< Without it, `price` is still the one in dollars.
    };
    /// By full pack id.
    using Packs = std::map<std::string, PackPrice>;

    FbStore(PageFb& fb, Log& log);

    void init(const std::string& /*store*/, Listener listener) override { listener_ = std::move(listener); }
    void loadProducts(const std::vector<std::string>& productIds, OnPrices done) override;
    void purchase(const std::string& productId) override;

    /// Converts the prices to the player's currency. It does not answer when the network names none.
    void loadPacks(Packs packs, const Owner& owner, std::function<void(const Packs&)> done);

private:
    void onPayment(JsonView answer);
    std::optional<Packs> inCurrency(Packs packs, JsonView currency) const;

    PageFb& fb_;
    Logger log_;
    Listener listener_;
};

}  // namespace tilepop::umbo
