/*
 * Checks how the Store settles transactions with each shop, using a FakeStore in place of the
 * service. The shop's name picks the rules, so each test builds a Phone for one name, opens a
 * purchase and reports a result. Service calls and the buyer's answers share one list, which makes
 * their relative order part of what is compared.
 */
#include "umbo/store.hpp"

#include "fakeStore.hpp"
#include "hosts/headless/headlessHost.hpp"

#include <gmock/gmock.h>

namespace tilepop {
namespace {

using Calls = std::vector<std::string>;

struct Phone {
    HeadlessHost host{{.device = imaginaryDevice(DeviceKind::android)}};
    umbo::Log log{host.system};
    FakeStore service;
    // Optional so that it can be built last: the shop's name, the service and its active flag have
    // to be set before the Store sees them.
    std::optional<umbo::Store> store;
    std::optional<umbo::Store::Order> order;

    explicit Phone(const std::string& storeName, bool active = true) {
        host.system.info.storeName = storeName;
        host.engine.services.store = &service;
        service.active = active;
        store.emplace(host.engine, log);
    }

    void buy(const std::string& product = "gold") {
        store->purchase("single.1", product, *store, [this](const auto& made, const std::string& state) {
            order = made;
            service.calls.push_back("answer " + state);
        });
        // The purchase call is the same in every case, so it is removed to leave only what follows
        // it.
        std::erase(service.calls, "purchase " + product);
    }
};

TEST(Store, SettlesEachTransactionStateInItsOrder) {
    const struct {
        std::string store;
        std::string state;
        int errorType;
        Calls calls;
    } cases[] = {
        {"google", "purchased", 0, {"answer purchased", "consume gold"}},
        {"apple", "purchased", 0, {"answer purchased", "finish t1"}},
        {"amazon", "purchased", 0, {"answer purchased", "finish t1"}},
        {"google", "restored", 0, {"consume gold"}},
        {"apple", "restored", 0, {"finish first"}},
        {"apple", "cancelled", 0, {"answer cancelled", "finish t1"}},
        {"amazon", "revoked", 0, {"answer revoked", "finish t1"}},
        {"apple", "failed", 2, {"finish t1", "answer failed"}},
        {"google", "failed", -1005, {"answer failed"}},
        {"google", "failed", 7, {"consume gold", "restore", "answer failed"}},
        {"amazon", "failed", 7, {"finish t1", "answer failed"}},
        {"google", "pending", 0, {"answer pending"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.store + " " + test.state + " " + std::to_string(test.errorType));
        Phone phone{test.store};
        phone.buy();
        phone.service.report(test.state, "gold", "t1", test.errorType);
        EXPECT_EQ(phone.service.calls, test.calls);
        EXPECT_EQ(phone.order.has_value(), test.state == "purchased");
        EXPECT_EQ(phone.store->cnt(), test.state == "restored" ? 1 : 0);
    }
}

TEST(Store, PutsEachStoresReceiptIntoTheOrder) {
    const std::pair<std::string, umbo::Params> cases[] = {
        {"google", {{"receipt", "<0a1b zz2c3d>"}, {"sign", "signed"}}},
        {"amazon", {{"receipt", "<0a1b zz2c3d>"}, {"userid", "user-9"}}},
        {"apple", {{"receipt", "ChssPQ=="}}},
    };
    // Copies each case, because the fields common to all shops are added to expected below.
    for (auto [name, expected] : cases) {
        Phone phone{name};
        phone.buy();
        phone.service.report("purchased", "gold", "t1");
        expected.insert({{"src", name}, {"pack", "single.1"}, {"pid", "gold"}, {"oid", "t1"}});
        EXPECT_EQ(umbo::Value{phone.order.value()}.dump(), umbo::Value{expected}.dump());
    }
}

TEST(Store, AnErrorFailsEveryOpenPurchase) {
    Phone phone{"apple"};
    phone.buy("gold");
    phone.buy("hearts");
    // The error names no product, so it cannot be matched to one purchase: its transaction is
    // finished once and both purchases are answered.
    phone.service.listener({StoreEvent::Kind::error, Transaction{.sale = {"t1"}}});
    EXPECT_EQ(phone.service.calls, (Calls{"finish t1", "answer failed", "answer failed"}));
    EXPECT_EQ(phone.store->cnt(), 0);
}

TEST(Store, RunsOnlyTheLastEarlyPriceLoadOnceReady) {
    Phone phone{"amazon", false};
    std::map<std::string, std::string> prices;
    for (const char* product : {"old", "new"}) {
        // Picks the id listed for the current shop, here amazon, and passes over google's.
        const std::string sku = phone.store->sku("", {{"google", "other"}, {"amazon", product}});
        phone.store->load({{"single.1", sku}}, *phone.store, [&](const auto& loaded) { prices = loaded; });
    }
    EXPECT_EQ(phone.service.calls, Calls{});

    // The service still reports itself as inactive, so it is this event that releases the waiting
    // load. Only the newer one has been kept.
    phone.service.listener({.kind = StoreEvent::Kind::init});
    EXPECT_EQ(phone.service.calls, Calls{"load new"});
    EXPECT_THAT(prices, testing::ElementsAre(testing::Pair("single.1", "1,50 EUR")));
}

TEST(Store, RefusesAtOnceOnADeviceWithoutOne) {
    Phone phone{"samsung"};
    phone.buy();
    // The answer comes from within buy, without any report, and the service is never called.
    EXPECT_EQ(phone.service.calls, Calls{"answer unavailable"});
    EXPECT_FALSE(phone.store->src());
}

}  // namespace
}  // namespace tilepop
