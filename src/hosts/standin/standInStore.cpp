/*
 * Stands in for a shop by asking the player on a sheet and making up the record of a sale.
 * Purchase opens the sheet, and the chosen button closes it and sends one transaction to the
 * listener. Since init stores that listener, it has to come before purchase.
 */
#include "hosts/standin/standInStore.hpp"

#include "engine/engine.hpp"
#include "hosts/standin/sheet.hpp"

#include <fmt/core.h>

namespace tilepop {

void StandInStore::init(const std::string& store, Listener listener) {
    store_ = store;
    listener_ = std::move(listener);
    engine_.timers.delayProtected(0ms, *this, [this] { listener_({.kind = StoreEvent::Kind::init}); });
}

void StandInStore::purchase(const std::string& productId) {
    auto& sheet = engine_.stage.add<Sheet>(engine_, Sheet::Content{});
    // The buttons outlive this call, so buy and cancel hold copies of the report and of the
    // product id.
    const auto report = [this, &sheet](const Transaction& transaction) {
        sheet.kill();
        listener_({.transaction = transaction});
    };
    const auto buy = [this, report, productId] { report(sell(productId)); };
    const auto cancel = [report, productId] { report({.state = "cancelled", .productId = productId}); };
    sheet.show({.title = "Test purchase",
                .paragraphs = {productId, "No store is attached, and no money moves."},
                .choices = {{"Buy", guard(buy)}, {"Cancel", guard(cancel)}}});
}

Transaction StandInStore::sell(const std::string& productId) {
    const EpochSeconds now = engine_.clock.now();
    // The largest serial, 999999999, is 3b9ac9ff in hex, so it always fits the receipt's eight
    // digits.
    const int serial = engine_.decor.range(0, 999'999'999);
    const Sale sale{.identifier = fmt::format("stand-in-{}-{}-{}", store_, now, serial),
                    .receipt = fmt::format("<{:08x} {:08x}>", now, serial),
                    .date = now};
    return {.state = "purchased", .productId = productId, .sale = sale, .signature = "unsigned"};
}

}  // namespace tilepop
