/*
 * Routes payments and currency conversion through the page object `fb_`. The constructor registers
 * a callback under one name, and `purchase` passes that same name, so that answers come back
 * through `onPayment`, become a `StoreEvent` and go to the listener given to `init`. Separately,
 * `loadPacks` waits for the page to be ready, asks for the player's currency and hands out
 * repriced packs.
 */
#include "umbo/store/fbStore.hpp"

#include "umbo/core.hpp"
#include "umbo/fb/pageFb.hpp"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>

namespace tilepop::umbo {
namespace {

constexpr const char* callbackName = "fbpay";

std::optional<Transaction> readTransaction(JsonView record) {
    if (!record.isObject()) return std::nullopt;
    return Transaction{.state = record["state"].text().value_or(""),
                       .productId = record["productId"].text().value_or(""),
                       .sale = {.identifier = idText(record["identifier"]).value_or("")},
                       .errorType = record["errorType"].integer().value_or(0),
                       .errorText = record["errorText"].text().value_or("")};
}

StoreEvent::Kind kindOf(JsonView event) {
    // The error flag outranks the name, and whatever is neither flagged nor named "init" counts as
    // a transaction.
    if (event["isError"].flag() == true) return StoreEvent::Kind::error;
    return event["name"].text() == "init" ? StoreEvent::Kind::init : StoreEvent::Kind::transaction;
}

/// The number in a text such as "$1.99".
double dollarsOf(const std::string& price) {
    return price.empty() ? 0 : std::atof(price.c_str() + 1);
}

}  // namespace

FbStore::FbStore(PageFb& fb, Log& log) : fb_{fb}, log_{log.px("umbo.fb_store")} {
    fb_._callback(callbackName, *this, [this](JsonView answer) { onPayment(answer); });
}

void FbStore::loadProducts(const std::vector<std::string>& productIds, OnPrices /*done*/) {
    log_.debug("loadProducts", Array::join(productIds, ","));
}

void FbStore::purchase(const std::string& productId) {
    fb_.purchase(productId, callbackName);
}

void FbStore::onPayment(JsonView answer) {
    const JsonView response = answer["e"]["response"];
    log_.debug(callbackName, answer["transaction"].dump(), response.dump());
    StoreEvent event{kindOf(answer), readTransaction(answer["transaction"])};
    if (response.exists()) event.response = response.dump();
    call(listener_, event);
}

void FbStore::loadPacks(Packs packs, const Owner& owner, std::function<void(const Packs&)> done) {
    // `done` is guarded by the caller's owner, while the two page calls below are tied to this
    // store.
    const auto convert = [this, packs = std::move(packs), done = owner.guard(std::move(done))](JsonView me) mutable {
        if (const auto converted = inCurrency(packs, me["currency"])) done(*converted);
    };
    fb_.ready(*this, [this, convert] { fb_.api("me", "GET", {{"fields", "currency"}}, *this, convert); });
}

std::optional<FbStore::Packs> FbStore::inCurrency(Packs packs, JsonView currency) const {
    if (!currency.exists()) return std::nullopt;
    const auto name = currency["user_currency"].text();
    const auto rate = currency["usd_exchange_inverse"].number();
    const double offset = currency["currency_offset"].number().value_or(0);
    // A missing offset reads as 0 and is refused here too, since the amount below is divided by
    // it.
    if (!name || !rate || offset <= 0) {
        log_.warning("wrong currency data");
        return std::nullopt;
    }

    log_.warning("currency x=>", name, rate, offset);
    for (auto& [id, pack] : packs) {
        // Keeps the dollar price before `price` is overwritten, so converting the result again
        // still starts from dollars.
        pack.price_usd = pack.price_usd.value_or(pack.price);
        // Rounds to whole steps of 1/offset: $1.99 at a rate of 0.9 and an offset of 100 makes
        // 179.1, then 179, then 1.79.
        const double amount = std::floor(dollarsOf(*pack.price_usd) * *rate * offset + 0.5) / offset;
        pack.price = fmt::format("{} {:.14g}", *name, amount);
    }
    return packs;
}

}  // namespace tilepop::umbo
