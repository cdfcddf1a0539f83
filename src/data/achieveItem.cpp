/*
 * Converts an achievement between its stored form and `AchieveItem`, filling in defaults for what
 * is absent, so that a written item reads back the same.
 */
#include "data/achieveItem.hpp"

namespace tilepop {
namespace {

using umbo::Params;
using umbo::Value;

std::optional<AchieveItem::Count> readCount(JsonView pair) {
    if (!pair.isArray()) return std::nullopt;
    return AchieveItem::Count{pair.at(0).integer().value_or(0), pair.at(1).integer().value_or(0)};
}

Value pairOf(const std::optional<AchieveItem::Count>& count) {
    // An absent count is written as an empty value, which `readCount` turns back into an absent
    // one. `ov` relies on this to differ from a count of 0.
    return count ? Value(std::vector<Value>{count->current, count->target}) : Value();
}

}  // namespace

AchieveItem AchieveItem::read(JsonView stored) {
    AchieveItem item{.i = stored["i"].integer().value_or(0), .n = stored["n"].integer().value_or(0)};
    if (const JsonView tier = stored["next"]; tier.isObject()) {
        // Without a stored number, the tier is the one after those claimed: with 2 claimed it is
        // 3. A missing `v` becomes 0 of 0, whereas a missing `ov` stays empty.
        item.next = Next{.i = tier["i"].integer().value_or(item.i + 1),
                         .r = Goods::read(tier["r"]),
                         .v = readCount(tier["v"]).value_or(Count{}),
                         .vid = tier["vid"].text().value_or(""),
                         .ov = readCount(tier["ov"])};
    }
    if (const JsonView tier = stored["claim"]; tier.isObject()) {
        item.claim = Claim{.i = tier["i"].integer().value_or(item.i + 1),
                           .v = tier["v"].integer().value_or(0),
                           .r = Goods::read(tier["r"])};
    }
    return item;
}

Value AchieveItem::value() const {
    Params item{{"i", i}, {"n", n}};
    if (next) {
        item["next"] = Params{{"i", next->i},
                              {"r", next->r.value()},
                              {"v", pairOf(next->v)},
                              {"vid", next->vid},
                              {"ov", pairOf(next->ov)}};
    }
    if (claim) item["claim"] = Params{{"i", claim->i}, {"v", claim->v}, {"r", claim->r.value()}};
    return item;
}

}  // namespace tilepop
