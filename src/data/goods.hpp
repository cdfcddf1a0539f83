#pragma once

#include "umbo/value.hpp"

namespace tilepop {

/// Whole numbers by name: goods, boosters, statistics.
using Amounts = std::map<std::string, int>;

/// The members of an object that are numbers.
Amounts readAmounts(JsonView object);
Amounts nonZero(Amounts amounts);
/// 0 for a name that is absent.
int amountOf(const Amounts& amounts, const std::string& name);
/// A sum that stays within what a save file reads back.
int cappedSum(int a, int b);

/// Goods to credit or to take: `data.reward({{"gold", 50}, {"b1", 2}})`.
struct Goods {
    Goods() = default;
    Goods(std::initializer_list<Amounts::value_type> list) : items{list} {}

    static Goods read(JsonView object);

    /// "gold", "heart", "chest"; in a reward, but not in a price, booster ids too.
    Amounts items;
    Amounts powerups;
    /// The names of entries that were no numbers; they are neither credited nor taken.
    std::vector<std::string> invalid;

    int gold() const { return amountOf(items, "gold"); }
    /// Items and boosters in one map, as the windows show them.
    Amounts flat() const;
    /// The form on the wire.
    umbo::Value value() const;
};

using RewardMap = Goods;
using PriceMap = Goods;

/// An entry of the goods that the `Ledger` keeps until they are credited; 0 stands for none.
struct Owed {
    int id = 0;
};

/// Whether something could be afforded.
struct Payment {
    std::optional<std::string> lacking;  ///< The good that falls short.
    Owed owed;                           ///< A purchase that is still open.

    explicit operator bool() const { return !lacking; }
};

}  // namespace tilepop
