/*
 * Puts one purchase service behind the habits of its store. choose() picks a StoreKind and a
 * service for the device, and the adapter then consults the flags and the receipt function of that
 * kind. Price loads depend on readiness: a load() that comes too early is parked in waitingLoad_,
 * and inited(true) runs it. The adapter holds its kind by reference, so a kind has to outlive it,
 * as the constants here do.
 */
#include "umbo/store/adapter.hpp"

#include "engine/engine.hpp"
#include "umbo/core.hpp"
#include "umbo/fb/pageFb.hpp"
#include "umbo/store/fbStore.hpp"
#include "umbo/store/simulatedStore.hpp"
#include "umbo/xmime.hpp"

#include <charconv>

namespace tilepop::umbo {

/// All that sets one store apart from the others.
struct StoreKind {
    const char* target;
    // Makes the store's own fields of an order; data() calls it.
    Params (*receipt)(const Transaction&, const StoreService&);
    /// It is there on every device that the build runs on, but its service may be slow to start.
    bool startsLate = false;
    // Makes finish() consume the product by its id instead of finishing the transaction.
    bool consumes = false;
    // Without it restore() does nothing.
    bool restores = false;
    // Without it subscribe() makes an ordinary purchase.
    bool sellsSubscriptions = false;
};

namespace {

/// The bytes of a text such as "<0a1b 2c3d>".
std::string bytesOfHexDump(std::string_view dump) {
    // The first and last characters are cut off whatever they are, so the brackets must be
    // present. "<0a1b 2c3d>" becomes "0a1b2c3d" and then four bytes.
    if (dump.size() < 2) return {};
    const std::string digits = replaced(dump.substr(1, dump.size() - 2), " ", "");
    std::string bytes;
    // A lone digit at the end is left out: "0a1" gives one byte.
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        const char* pair = digits.data() + i;
        unsigned value = 0;
        // A pair that is not hexadecimal throughout adds nothing, so the result is shorter by that
        // byte.
        if (std::from_chars(pair, pair + 2, value, 16).ptr == pair + 2) bytes += static_cast<char>(value);
    }
    return bytes;
}

Params noReceipt(const Transaction&, const StoreService&) {
    return {};
}

Params receiptAndUser(const Transaction& transaction, const StoreService& service) {
    return {{"receipt", transaction.sale.receipt}, {"userid", service.userId()}};
}

Params signedReceipt(const Transaction& transaction, const StoreService&) {
    return {{"receipt", transaction.sale.receipt}, {"sign", transaction.signature}};
}

// The bytes are encoded, not the text of the dump: for "<0a1b 2c3d>" that is 4 bytes instead of 11
// characters.
Params binaryReceipt(const Transaction& transaction, const StoreService&) {
    return {{"receipt", xmime::toBase64(bytesOfHexDump(transaction.sale.receipt))}};
}

constexpr StoreKind simulatorStore{.target = "none", .receipt = noReceipt};
constexpr StoreKind canvasStore{.target = "fb", .receipt = noReceipt, .sellsSubscriptions = true};

constexpr StoreKind phoneStores[] = {
    {.target = "amazon", .receipt = receiptAndUser, .startsLate = true},
    {.target = "google", .receipt = signedReceipt, .consumes = true, .restores = true, .sellsSubscriptions = true},
    {.target = "apple", .receipt = binaryReceipt, .restores = true},
};

}  // namespace

std::unique_ptr<StoreAdapter> StoreAdapter::choose(Engine& engine, Log& log, Fb* fb) {
    const Logger logger = log.px("umbo.store");
    const DeviceInfo& device = engine.system.device();
    // The simulator comes first, so no other store is used there, whatever `fb` or the device
    // offers.
    if (device.simulator) {
        return std::make_unique<StoreAdapter>(simulatorStore, std::make_unique<SimulatedStore>(engine), logger);
    }
    // The cast gives null both for a missing `fb` and for one of another class, and the choice
    // then goes on to the device's own service.
    if (auto* canvas = dynamic_cast<PageFb*>(fb)) {
        return std::make_unique<StoreAdapter>(canvasStore, std::make_unique<FbStore>(*canvas, log), logger);
    }

    StoreService* service = engine.services.store;
    if (!service) return nullptr;
    for (const StoreKind& kind : phoneStores) {
        if (device.storeName != kind.target) continue;
        // A store that starts late is taken without asking whether it is available, as it might
        // not be yet; init() looks at its state instead. A store of the other kinds that is
        // unavailable leaves the device without an adapter.
        if (kind.startsLate || service->available(kind.target)) {
            return std::make_unique<StoreAdapter>(kind, *service, logger);
        }
    }
    return nullptr;
}

StoreAdapter::StoreAdapter(const StoreKind& kind, StoreService& service, Logger log)
    : kind_{kind}, service_{service}, log_{std::move(log)} {}

// service_ is declared before ownService_ and so is bound while the pointer still holds the
// service. With the two members swapped, the pointer would be empty by the time it is
// dereferenced.
StoreAdapter::StoreAdapter(const StoreKind& kind, std::unique_ptr<StoreService> service, Logger log)
    : kind_{kind}, service_{*service}, ownService_{std::move(service)}, log_{std::move(log)} {}

std::string StoreAdapter::target() const {
    return kind_.target;
}

void StoreAdapter::init(StoreService::Listener listener) {
    // The listener is registered even if the check below fails, so that a later init event can
    // still make the adapter ready.
    service_.init(kind_.target, std::move(listener));
    if (kind_.startsLate && !service_.isActive()) {
        log_.warning("store init failed");
        return;
    }
    if (kind_.startsLate) log_.debug("store user", service_.userId());
    inited(true);
}

void StoreAdapter::inited(bool ready) {
    // Set before the waiting load runs, or load() would only park itself again.
    inited_ = ready;
    if (!ready || !waitingLoad_) return;
    log_.warning("store ready -> sceduled load fire");
    // The slot is emptied before the call, so the parked load runs once.
    std::exchange(waitingLoad_, {})();
}

void StoreAdapter::load(const Products& products, StoreService::OnPrices done) {
    if (!inited_) {
        log_.warning("store not ready -> waiting for init event");
        // There is one slot: a second early load() replaces the first, whose `done` is then not
        // called. The products are copied because the call runs later.
        waitingLoad_ = [this, products, done = std::move(done)] { load(products, done); };
        return;
    }

    std::vector<std::string> productIds;
    for (const auto& [pack, productId] : products) productIds.push_back(productId);
    service_.loadProducts(productIds, [products, done = std::move(done)](const auto& pricesByProduct) {
        // An empty answer is not passed on, so `done` is not called.
        if (pricesByProduct.empty()) return;
        std::map<std::string, std::string> prices;
        for (const auto& [pack, productId] : products) {
            // Packs without a price are left out. Packs may share a product: with a and b both
            // sold as p, the price of p is entered for both.
            if (pricesByProduct.contains(productId)) prices[pack] = pricesByProduct.at(productId);
        }
        done(prices);
    });
}

void StoreAdapter::subscribe(const std::string& productId) {
    if (kind_.sellsSubscriptions) {
        service_.subscribe(productId);
    } else {
        service_.purchase(productId);
    }
}

void StoreAdapter::finish(const Transaction& transaction) {
    if (kind_.consumes) {
        service_.consume(transaction.productId);
    } else {
        service_.finish(transaction);
    }
}

void StoreAdapter::restore() {
    if (kind_.restores) service_.restore();
}

Params StoreAdapter::data(const Transaction& transaction) const {
    return kind_.receipt(transaction, service_);
}

}  // namespace tilepop::umbo
