/*
 * Makes up prices and sales from values drawn from the engine and from its clock. Both methods
 * answer before they return, so a caller must cope with `done` or the listener running inside its
 * own call.
 */
#include "umbo/store/simulatedStore.hpp"

#include "engine/engine.hpp"

#include <fmt/core.h>

#include <cmath>

namespace tilepop::umbo {

void SimulatedStore::loadProducts(const std::vector<std::string>& productIds, OnPrices done) {
    std::map<std::string, std::string> prices;
    for (const std::string& id : productIds) {
        const long whole = std::lround(engine_.decor.between(1, 201));
        prices[id] = fmt::format("BYN {}.{}", whole, engine_.decor.range(10, 108));
    }
    done(prices);
}

// `init` must have supplied the listener first, as it is invoked here directly.
void SimulatedStore::purchase(const std::string& productId) {
    const EpochSeconds now = engine_.clock.now();
    const Sale sale{.identifier = fmt::format("simulator-{}-{}", now, engine_.decor.range(100, 999)), .date = now};
    listener_({.transaction = Transaction{.state = "purchased", .productId = productId, .sale = sale}});
}

}  // namespace tilepop::umbo
