/*
 * Notes each store call as plain text, in order, and keeps the listener given to init, through
 * which a test plays the store's side. No purchase settles by itself: it stays open until the test
 * calls report or the listener, so init must have run by then.
 */
#pragma once

#include "engine/ports/storeService.hpp"

namespace tilepop {

/// A purchase service that notes what it is asked, and reports what a test tells it to.
struct FakeStore final : StoreService {
    std::vector<std::string> calls;
    Listener listener;
    bool active = true;

    void init(const std::string&, Listener given) override { listener = std::move(given); }
    bool isActive() const override { return active; }
    std::string userId() const override { return "user-9"; }

    void loadProducts(const std::vector<std::string>& ids, OnPrices done) override {
        // Only the first id is noted and priced, so the list must not be empty; done has run
        // before this call returns.
        calls.push_back("load " + ids.front());
        done({{ids.front(), "1,50 EUR"}});
    }

    void purchase(const std::string& id) override { calls.push_back("purchase " + id); }
    void finish(const Transaction& transaction) override { calls.push_back("finish " + transaction.sale.identifier); }
    void consume(const std::string& id) override { calls.push_back("consume " + id); }
    void restore() override { calls.emplace_back("restore"); }

    // The receipt, signature and original sale are fixed, so tests can spell out whole orders.
    void report(const std::string& state, const std::string& productId, const std::string& oid, int errorType = 0) {
        listener({.transaction = Transaction{.state = state,
                                             .productId = productId,
                                             .sale = {oid, "<0a1b zz2c3d>"},
                                             .signature = "signed",
                                             .original = {"first"},
                                             .errorType = errorType}});
    }
};

}  // namespace tilepop
