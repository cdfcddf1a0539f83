/*
 * Turns JSON objects into name-to-amount maps and back. Goods::read() sorts an object's members
 * into plain items, nested powerups and the names of entries without a whole number, while flat()
 * and value() join the two maps again.
 */
#include "data/goods.hpp"

#include <algorithm>

namespace tilepop {

Amounts readAmounts(JsonView object) {
    Amounts amounts;
    for (const auto& [name, value] : object.members()) {
        if (const auto amount = value.integer()) amounts.emplace(name, *amount);
    }
    return amounts;
}

Amounts nonZero(Amounts amounts) {
    std::erase_if(amounts, [](const auto& entry) { return entry.second == 0; });
    return amounts;
}

int amountOf(const Amounts& amounts, const std::string& name) {
    const auto found = amounts.find(name);
    return found == amounts.end() ? 0 : found->second;
}

// Adds in 64 bits, as two ints can overflow: 2,000,000,000 + 2,000,000,000 gives 1,000,000,000.
int cappedSum(int a, int b) {
    constexpr std::int64_t limit = 1'000'000'000;
    return static_cast<int>(std::clamp(std::int64_t{a} + b, -limit, limit));
}

Goods Goods::read(JsonView object) {
    Goods goods;
    goods.items = readAmounts(object);
    goods.items.erase("powerups");
    goods.powerups = readAmounts(object["powerups"]);
    for (const auto& [name, value] : object.members()) {
        if (name != "powerups" && !value.integer()) goods.invalid.emplace_back(name);
    }
    return goods;
}

Amounts Goods::flat() const {
    Amounts all = items;
    // insert() skips names already there, so an item's amount wins over a powerup's of the same
    // name.
    all.insert(powerups.begin(), powerups.end());
    return all;
}

umbo::Value Goods::value() const {
    umbo::Params members{items.begin(), items.end()};
    if (!powerups.empty()) members["powerups"] = powerups;
    return members;
}

}  // namespace tilepop
