// Crediting rewards and taking prices.

#include "data/data.hpp"

namespace tilepop {
namespace {

constexpr std::string_view heart = "heart";

void warnOfInvalid(const umbo::Logger& log, std::string_view message, const Goods& goods) {
    for (const std::string& name : goods.invalid) log.warning(message, name);
}

}  // namespace

void Data::reward(RewardMap reward) {
    if (powerups.extract(reward) && !reward.powerups.empty()) powerups.reward(reward.powerups);
    for (const auto& [kind, amount] : reward.items) {
        if (kind == heart) {
            // Hearts go through hearts(), which notes the change for the server and refills; other
            // goods are counted in `data_`.
            hearts(amount);
        } else {
            data_.inc(kind, amount);
        }
    }
    warnOfInvalid(log_, "reward:invalid type", reward);
}

Payment Data::canPay(const PriceMap& price) {
    warnOfInvalid(log_, "canPay:invalid type", price);
    for (const auto& [kind, amount] : price.items) {
        // hearts() settles first, so hearts that time has brought count towards the price.
        const int held = kind == heart ? hearts().v : data_.value(kind).integer().value_or(0);
        // Names the first good that falls short in the map's order: if both chest and gold are
        // lacking, it is chest.
        if (held < amount) return {kind};
    }
    if (!powerups.canUse(price.powerups)) return {"powerups"};
    return {};
}

Payment Data::pay(const PriceMap& price) {
    // The whole price is checked before anything is taken, so a refused payment costs nothing.
    if (Payment payment = canPay(price); !payment) return payment;

    warnOfInvalid(log_, "pay:invalid type", price);
    if (!price.powerups.empty()) powerups.use(price.powerups);
    for (const auto& [kind, amount] : price.items) {
        if (kind == heart) {
            hearts(-amount);
        } else {
            data_.inc(kind, -amount);
            data_.save();
        }
    }
    return {};
}

Goods Data::snapshot(const RewardMap& reward) const {
    Goods held;
    for (const auto& [kind, amount] : reward.items) {
        // A good without an entry in `data_` is left out instead of being listed as 0.
        if (data_.has(kind)) held.items[kind] = data_.value(kind).integer().value_or(0);
    }
    held.powerups = powerups.snapshot(reward.powerups);
    return held;
}

}  // namespace tilepop
