#include "data/ledger.hpp"

#include "data/data.hpp"
#include "umbo/core.hpp"

#include <algorithm>
#include <array>

namespace tilepop {
namespace {

using umbo::Params;
using umbo::Value;

constexpr const char* recordName = "ledger";
/// The member of an entry of goods that names the player they are owed to.
constexpr const char* ownerField = "uid";

const char* stepName(int step) {
    static constexpr std::array<const char*, 4> names{"finish", "stars", "advance", "power"};
    return names.at(static_cast<std::size_t>(step));
}

std::string levelMark(int id) {
    return "level" + std::to_string(id) + ":power";
}

std::string goodsMark(const std::string& id, const std::string& kind) {
    return "owed" + id + ":" + kind;
}

std::string priceMark(const std::string& id) {
    return "bought" + id + ":price";
}

/// The part of a price that the local record keeps, hearts and boosters, or with `local` false the part that the
/// player's data keeps, as `Data::canPay` reads them.
PriceMap partOf(const PriceMap& price, bool local) {
    PriceMap part;
    for (const auto& [kind, amount] : price.items) {
        if ((kind == "heart") == local) part.items.emplace(kind, amount);
    }
    if (local) part.powerups = price.powerups;
    return part;
}

/// The id of the entry that a mark belongs to, with its prefix.
std::string markOwner(const std::string& mark) {
    return mark.substr(0, mark.find(':'));
}

/// What an entry of goods holds.
Amounts goodsOf(JsonView entry) {
    Amounts goods = readAmounts(entry);
    goods.erase(ownerField);
    return goods;
}

/// The entry once it holds only `rest`, still owed to its player; nothing once it is empty.
Value entryOf(const Amounts& rest, JsonView entry) {
    if (rest.empty()) return Value{};
    return umbo::assign(Value{rest}, {{ownerField, Value{entry[ownerField]}}});
}

Value resultValue(int id, const Ledger::Result& result, bool online) {
    return Params{{"id", id},
                  {"v", result.level.v},
                  {"score", result.score},
                  {"stars", result.stars},
                  {"stats", result.stats},
                  {"online", online},
                  {"done", Params{}}};
}

}  // namespace

Value Ledger::record() const {
    return data_.misc().value(recordName);
}

void Ledger::store(const Params& members) {
    data_.misc().set(recordName, umbo::assign(record(), members));
}

int Ledger::nextId() {
    // Past every mark too: should the local record be lost, a mark left in the player's data hides no new entry.
    int id = std::max(record()["next"].integer().value_or(1), 1);
    for (const std::string& mark : data_.data().marks()) {
        const std::string owner = markOwner(mark);
        const std::size_t digits = owner.find_first_of("0123456789");
        if (digits == std::string::npos) continue;
        id = std::max(id, static_cast<int>(umbo::wholeNumber(owner.substr(digits)).value_or(0)) + 1);
    }
    store({{"next", id + 1}});
    return id;
}

std::optional<Ledger::Result> Ledger::open() const {
    const JsonView level = record()["level"];
    if (!level.isObject()) return std::nullopt;
    // The level's place and the last level come from the documents, as they do for the stored level.
    return Result{.level = data_.game.level(level["v"].integer().value_or(0)),
                  .score = level["score"].integer().value_or(0),
                  .stars = level["stars"].integer().value_or(0),
                  .stats = readAmounts(level["stats"])};
}

bool Ledger::done(Step step) const {
    return record()["level"]["done"][stepName(static_cast<int>(step))].flag().value_or(false);
}

void Ledger::markDone(Step step) {
    const Value level = record()["level"];
    const Value steps = umbo::assign(level["done"], {{stepName(static_cast<int>(step)), true}});
    store({{"level", umbo::assign(level, {{"done", steps}})}});
}

void Ledger::close() {
    store({{"level", Value{}}});
    data_.misc().save();
    prune();
}

// A level.

int Ledger::decide(const Result& result) {
    if (sealed_) return 0;
    settleLevel();
    const Storage::Hold hold{data_.misc()};
    const int id = nextId();
    store({{"level", resultValue(id, result, data_.connected())}});
    data_.misc().save();
    return id;
}

void Ledger::revise(int decision, const Result& result) {
    if (sealed_) return;
    const Value level = record()["level"];
    if (level["id"].integer() != decision || done(Step::finish)) return;
    store(
        {{"level", umbo::assign(level, {{"score", result.score}, {"stars", result.stars}, {"stats", result.stats}})}});
    data_.misc().save();
}

void Ledger::finish(const Result& result) {
    if (sealed_) return;
    if (!open()) return finishLevel(result, std::nullopt);
    if (done(Step::finish)) return;
    const Storage::Hold hold{data_.misc()};
    finishLevel(result, std::nullopt);
    if (result.stars == 0) close();
}

void Ledger::finishLevel(const Result& result, std::optional<bool> online) {
    const Storage::Hold hold{data_.misc()};
    data_.game.finish(result.level, result.score, result.stars, result.stats, online);
    if (open()) markDone(Step::finish);
    data_.misc().save();
}

void Ledger::fillStarBox(int stars) {
    if (sealed_ || (open() && done(Step::stars))) return;
    const Storage::Hold hold{data_.misc()};
    data_.starBox.inc(stars);
    if (open()) markDone(Step::stars);
    data_.misc().save();
}

void Ledger::advance(const LevelRecord& won) {
    if (sealed_ || (open() && done(Step::advance))) return;
    const Storage::Hold local{data_.misc()};
    const Storage::Hold player{data_.data()};
    data_.game.advance(won);
    if (open()) markDone(Step::advance);
    data_.save();
}

void Ledger::stepPowerBar(bool grows) {
    if (sealed_) return;
    const JsonView level = record()["level"];
    const std::optional<int> id = level["id"].integer();
    Storage& player = data_.data();
    if (!id || !player.marked(levelMark(*id))) {
        if (grows) data_.set(udata::power, std::clamp(data_.get(udata::power) + 1, 0, udata::powerSteps));
        if (id) player.mark(levelMark(*id));
    }
    player.save();
    // Should the player's data not have reached its file, the start after a kill must still see the level open.
    if (id && player.isSaved()) close();
}

void Ledger::settleLevel() {
    const std::optional<Result> result = open();
    if (!result) return;

    // The player's data is saved step by step: its changes are marked or are the same when made again.
    const Storage::Hold local{data_.misc()};
    if (!done(Step::finish)) finishLevel(*result, record()["level"]["online"].flag().value_or(false));
    if (result->stars > 0) {
        fillStarBox(result->stars);
        advance(result->level);
        stepPowerBar(result->level.v >= data_.game.config().powerbarLevel);
    } else {
        data_.set(udata::power, 0);
        close();
    }
    data_.misc().set(ulocal::power_bar_status, 0);
    data_.save();
}

// Goods.

bool Ledger::keptLocally(const std::string& kind) const {
    const auto& boosters = data_.powerups.config();
    return kind == "heart" || kind == "chest" || (boosters && boosters->contains(kind));
}

Owed Ledger::owe(const Amounts& goods, Owed chest) {
    return oweFrom(goods, chest.id != 0 ? std::to_string(chest.id) : std::string{});
}

Owed Ledger::oweFrom(const Amounts& goods, const std::string& opened) {
    const Storage::Hold hold{data_.misc()};
    Params entries = umbo::toParams(record()["goods"]);
    if (!opened.empty()) {
        if (const auto found = entries.find(opened); found != entries.end()) {
            Amounts rest = goodsOf(found->second);
            rest.erase("chest");
            entries[opened] = entryOf(rest, found->second);
        }
    }
    Owed owed;
    if (const Amounts kept = nonZero(goods); !kept.empty()) {
        owed.id = nextId();
        entries[std::to_string(owed.id)] = umbo::assign(Value{kept}, {{ownerField, data_.uid()}});
    }
    store({{"goods", entries}});
    data_.misc().save();
    return owed;
}

Owed Ledger::sell(const Amounts& goods, const std::string& sale) {
    const Storage::Hold hold{data_.misc()};
    // The purchase's own record remembers it for longer, once its goods are saved.
    constexpr std::size_t salesNoted = 10;
    std::vector<Value> sales;
    for (const JsonView noted : record()["sold"].items()) sales.emplace_back(noted);
    if (sales.size() >= salesNoted) sales.erase(sales.begin());
    sales.emplace_back(sale);
    store({{"sold", sales}});
    return owe(goods);
}

bool Ledger::sold(const std::string& sale) const {
    const auto noted = record()["sold"].items();
    return std::any_of(noted.begin(), noted.end(), [&sale](JsonView id) { return id.text() == sale; });
}

Amounts Ledger::owing(Owed owed) const {
    return goodsOf(record()["goods"][std::to_string(owed.id)]);
}

std::vector<Amounts> Ledger::keepOtherPlayers(const std::string& player) {
    // Goods owed before any login, or by an older version without their player, belong to the one that the files were
    // logged in as last, whose name they take now.
    const std::optional<std::string> last = data_.uid();
    Params entries = umbo::toParams(record()["goods"]);
    std::vector<Amounts> kept;
    bool named = false;
    for (auto& [id, entry] : entries) {
        std::optional<std::string> owner = umbo::idText(entry[ownerField]);
        if (!owner && last) {
            entry = umbo::assign(entry, {{ownerField, *last}});
            owner = last;
            named = true;
        }
        if (owner && *owner != player) kept.push_back(goodsOf(entry));
    }
    if (named) {
        store({{"goods", entries}});
        data_.misc().save();
    }
    return kept;
}

bool Ledger::owedHere(const std::string& id) const {
    const std::optional<std::string> owner = umbo::idText(record()["goods"][id][ownerField]);
    const std::optional<std::string> player = data_.uid();
    return !owner || !player || *owner == *player;
}

void Ledger::pay(Owed owed, const std::string& kind, int amount) {
    if (owed.id == 0) {
        data_.reward({{kind, amount}});
        data_.save();
        return;
    }
    // A kind that the entry no longer holds was credited already, by a settlement.
    if (const Amounts held = owing(owed); held.contains(kind)) {
        payOne(std::to_string(owed.id), kind, held.at(kind));
        prune();
    }
}

void Ledger::payOne(const std::string& id, const std::string& kind, int amount) {
    if (!owedHere(id)) return;  // It waits for its player's login.
    if (kind == "chest") {
        // Nobody opened it: its goods are drawn and credited without a window.
        const Owed drawn = oweFrom(data_.chest.claim(amount).value_or(RewardMap{}).flat(), id);
        if (drawn.id != 0) settleGoods(std::to_string(drawn.id));
        return;
    }

    const Storage::Hold local{data_.misc()};
    Storage& player = data_.data();
    if (keptLocally(kind)) {
        data_.reward({{kind, amount}});
    } else if (const std::string mark = goodsMark(id, kind); !player.marked(mark)) {
        data_.reward({{kind, amount}});
        player.mark(mark);
    }
    player.save();
    if (!keptLocally(kind) && !player.isSaved()) return;  // The next save of the player's data will do.

    const Value entry{record()["goods"][id]};
    Amounts rest = goodsOf(entry);
    rest.erase(kind);
    store({{"goods", umbo::assign(record()["goods"], {{id, entryOf(rest, entry)}})}});
    data_.misc().save();
}

void Ledger::payAll(Owed owed) {
    if (owed.id != 0) settleGoods(std::to_string(owed.id));
}

void Ledger::settleGoods(const std::string& id) {
    for (const auto& [kind, amount] : goodsOf(record()["goods"][id])) payOne(id, kind, amount);
}

// Purchases.

Payment Ledger::buy(const PriceMap& price, const Amounts& goods) {
    const Payment payment = open(price, goods);
    if (payment) closePurchase(std::to_string(payment.owed.id), true);
    return {payment.lacking};
}

Payment Ledger::charge(const PriceMap& price) {
    return open(price, {});
}

void Ledger::delivered(Owed purchase) {
    const std::string id = std::to_string(purchase.id);
    if (record()["bought"][id].isObject()) closePurchase(id, false);
}

void Ledger::refund(Owed purchase) {
    const std::string id = std::to_string(purchase.id);
    if (record()["bought"][id].isObject()) refundPurchase(id);
}

/// Saves the entry with the local part of the price taken, then takes the rest with the entry's mark: from that save on
/// the price counts as paid.
Payment Ledger::open(const PriceMap& price, const Amounts& goods) {
    if (Payment payment = data_.canPay(price); !payment) return payment;
    const Owed purchase{nextId()};
    const std::string id = std::to_string(purchase.id);
    {
        const Storage::Hold local{data_.misc()};
        const Value entry = Params{{"price", price.value()}, {"goods", goods}};
        store({{"bought", umbo::assign(record()["bought"], {{id, entry}})}});
        take(partOf(price, true), 1);
        data_.misc().save();
    }
    const Storage::Hold player{data_.data()};
    take(partOf(price, false), 1);
    data_.data().mark(priceMark(id));
    data_.data().save();
    return {.owed = purchase};
}

/// Takes a price, or with `factor` -1 gives it back; the caller saves.
void Ledger::take(const PriceMap& price, int factor) {
    for (const auto& [kind, amount] : price.items) {
        if (kind == "heart") {
            data_.hearts(-amount * factor);
        } else {
            data_.data().inc(kind, -amount * factor);
        }
    }
    if (!price.powerups.empty()) data_.powerups.inc(price.powerups, -factor);
}

void Ledger::settlePurchase(const std::string& id) {
    if (!data_.data().marked(priceMark(id))) return dropPurchase(id);
    if (readAmounts(record()["bought"][id]["goods"]).empty()) {
        // The server may have made its goods: the answer to the request kept beside it decides.
        if (data_.awaits({static_cast<int>(umbo::wholeNumber(id).value_or(0))})) return;
        return refundPurchase(id);
    }
    closePurchase(id, true);
}

void Ledger::closePurchase(const std::string& id, bool credit) {
    {
        const Storage::Hold local{data_.misc()};
        if (credit) {
            RewardMap goods;
            goods.items = readAmounts(record()["bought"][id]["goods"]);
            data_.reward(goods);
        }
        store({{"bought", umbo::assign(record()["bought"], {{id, Value{}}})}});
        data_.misc().save();
    }
    prune();
}

/// Gives back the part of the price that the player's data keeps with the mark, so that the purchase reads as never
/// made, and then drops it.
void Ledger::refundPurchase(const std::string& id) {
    Storage& player = data_.data();
    if (player.marked(priceMark(id))) {
        const Storage::Hold hold{player};
        take(partOf(Goods::read(record()["bought"][id]["price"]), false), -1);
        player.unmark(priceMark(id));
        player.save();
    }
    dropPurchase(id);
}

/// A purchase whose price was never taken from the player's data: the local part comes back with its end.
void Ledger::dropPurchase(const std::string& id) {
    {
        const Storage::Hold local{data_.misc()};
        take(partOf(Goods::read(record()["bought"][id]["price"]), true), -1);
        store({{"bought", umbo::assign(record()["bought"], {{id, Value{}}})}});
        data_.misc().save();
    }
    prune();
}

void Ledger::settle() {
    if (sealed_) return;
    settleLevel();
    for (const auto& [id, goods] : umbo::toParams(record()["goods"])) settleGoods(id);
    for (const auto& [id, purchase] : umbo::toParams(record()["bought"])) settlePurchase(id);
    prune();
}

void Ledger::seal() {
    settle();
    sealed_ = true;
}

/// Forgets the marks of entries that are gone, once the local record's file no longer has them either.
void Ledger::prune() {
    Storage& player = data_.data();
    if (player.marks().empty()) return;
    data_.misc().save();
    if (!data_.misc().isSaved()) return;
    const JsonView goods = record()["goods"];
    const std::optional<int> level = record()["level"]["id"].integer();
    std::vector<std::string> stale;
    for (const std::string& mark : player.marks()) {
        const std::string owner = markOwner(mark);
        const bool live = owner.starts_with("owed")     ? goods[owner.substr(4)].isObject()
                          : owner.starts_with("bought") ? record()["bought"][owner.substr(6)].isObject()
                                                        : level && owner == "level" + std::to_string(*level);
        if (!live) stale.push_back(mark);
    }
    if (stale.empty()) return;
    for (const std::string& mark : stale) player.unmark(mark);
    player.save();
}

}  // namespace tilepop
