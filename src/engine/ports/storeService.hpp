#pragma once

#include "engine/time.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tilepop {

/// What a store knows one sale by.
struct Sale {
    std::string identifier;
    std::string receipt;
    EpochSeconds date = 0;
};

struct Transaction {
    static constexpr int cancelledByPlayer = -1005;
    static constexpr int alreadyOwned = 7;

    /// "purchased", "restored", "cancelled", "revoked", "failed", or a word of the store's own.
    std::string state;
    std::string productId;
    Sale sale;
    std::string signature;
    Sale original;  ///< The sale that a "restored" transaction brings back.
    int errorType = 0;
    std::string errorText;
};

struct StoreEvent {
    enum class Kind { transaction, init, error };

    Kind kind = Kind::transaction;
    std::optional<Transaction> transaction;
    std::optional<std::string> response;  ///< The canvas payment's answer, as JSON text.
};

/// A store's purchase service. It reports a transaction again and again, also in later runs, until it is finished.
class StoreService {
public:
    using Listener = std::function<void(const StoreEvent&)>;
    /// The local price texts by product id.
    using OnPrices = std::function<void(const std::map<std::string, std::string>&)>;

    virtual ~StoreService() = default;

    virtual bool available(const std::string& /*store*/) const { return true; }
    /// The listener hears nothing from inside this call.
    virtual void init(const std::string& store, Listener listener) = 0;
    virtual bool isActive() const { return true; }
    virtual std::string userId() const { return {}; }

    /// It may never answer.
    virtual void loadProducts(const std::vector<std::string>& productIds, OnPrices done) = 0;

    virtual void purchase(const std::string& productId) = 0;
    virtual void subscribe(const std::string& productId) { purchase(productId); }

    virtual void finish(const Transaction& /*transaction*/) {}
    /// Finishes by product, so that it can be bought again.
    virtual void consume(const std::string& /*productId*/) {}
    /// Asks for the purchases that the store still holds.
    virtual void restore() {}
};

}  // namespace tilepop
