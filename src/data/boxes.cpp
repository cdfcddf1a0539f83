/*
 * Draws random rewards from JSON recipes and keeps the marks that decide when the star box and the
 * time box open. `resolve` works through a recipe recursively until only numbers and maps are
 * left, and `drawReward` turns the result into goods. Both boxes read their record from the hub's
 * `misc()` storage at every call and keep no copy, so a change counts as soon as it is set there.
 * A claim moves the mark first and draws afterwards, whether or not the box is ready.
 */
#include "data/boxes.hpp"

#include "data/data.hpp"
#include "engine/random.hpp"
#include "umbo/core.hpp"

#include <cmath>

namespace tilepop {
namespace {

using umbo::Value;

/// Rounded to the nearest whole number, so each end is half as likely as a value inside.
double drawBetween(double low, double high, Random& random) {
    return std::floor(low + (high - low) * random.fraction() + 0.5);
}

// The list must not be empty, as `size() - 1` would wrap around. With three items the draw runs
// from 0 to 2, so an even fraction picks the middle one half of the time and each end a quarter.
template <class Item>
Item drawFrom(const std::vector<Item>& items, Random& random) {
    return items[static_cast<std::size_t>(drawBetween(0, static_cast<double>(items.size() - 1), random))];
}

Value resolve(JsonView recipe, Random& random) {
    if (recipe.number()) return recipe;

    const auto low = recipe.at(0).number();
    const auto high = recipe.at(1).number();
    // Must come before the choice below, or [50, 100] would give 50 or 100 and nothing between.
    if (recipe.size() == 2 && low && high) return drawBetween(*low, *high, random);
    // The picked item is resolved in turn: [[1, 3], [10, 20]] first picks a range and then draws a
    // number from it.
    if (recipe.isArray() && recipe.size() > 0) return resolve(drawFrom(recipe.items(), random), random);
    if (!recipe.isObject() && !recipe.isArray()) return {};

    umbo::Params goods;
    // When two keys draw the same kind, the later one replaces the amount: {"b1,b2": 1, "b1": 2}
    // may end as two of b1, not three.
    for (const auto& [choices, amount] : recipe.members()) {
        const std::string kind = drawFrom(umbo::Array::split(choices), random);
        goods[kind] = resolve(amount, random);
    }
    return goods;
}

/// The stars earned in all, and how many that were when the box was last opened.
struct StarCount {
    int earned;
    int atOpening;

    // The count is never below the mark, so their difference cannot be negative: v = 3 with x = 10
    // reads as 10 earned and 10 at the opening.
    static StarCount read(JsonView stored) {
        const int atOpening = stored["x"].integer().value_or(0);
        return {std::max(stored["v"].integer().value_or(0), atOpening), atOpening};
    }

    void store(Storage& storage) const { storage.set("starbox", umbo::Params{{"v", earned}, {"x", atOpening}}); }
};

}  // namespace

std::optional<RewardMap> drawReward(JsonView recipe, Random& random) {
    const Value drawn = resolve(recipe, random);
    if (!drawn.isObject()) return std::nullopt;
    return RewardMap::read(drawn);
}

Value StarBox::storage() const {
    return data_.misc().value("starbox");
}

const std::optional<GameConfig::Starbox>& StarBox::config() const {
    return data_.cfg().starbox;
}

std::optional<StarBox::Progress> StarBox::progress() {
    const auto& box = config();
    if (!box) {
        log_.warning("no config");
        return std::nullopt;
    }
    const StarCount count = StarCount::read(storage());
    // A count that was lost or reset is saved raised too, so the box stays empty until new stars come.
    if (storage()["v"].integer().value_or(0) < count.earned) count.store(data_.misc());
    const int stars = count.earned - count.atOpening;
    // The shown value stops at the size of the box: 35 earned and 10 at the opening are 25 stars,
    // which a box of 20 shows as 20 of 20, ready.
    return Progress{.value = std::min(stars, box->stars), .max = box->stars, .ready = stars >= box->stars};
}

std::optional<StarBox::Progress> StarBox::fireProgress() {
    const auto now = progress();
    if (now) fireup(*now);
    return now;
}

std::optional<StarBox::Progress> StarBox::inc(int stars) {
    StarCount count = StarCount::read(storage());
    count.earned = cappedSum(count.earned, stars);
    // Stored before firing, since `fireProgress` reads the record again.
    count.store(data_.misc());
    return fireProgress();
}

std::optional<RewardMap> StarBox::claim() {
    // A copy, not a reference: listeners run in `fireProgress` before the reward is drawn from it.
    const auto box = config();
    if (!box) return std::nullopt;

    StarCount count = StarCount::read(storage());
    count.atOpening = count.earned;
    count.store(data_.misc());
    fireProgress();
    return drawReward(box->reward, random_);
}

Value TimeBox::storage() const {
    return data_.misc().value("timebox");
}

const std::optional<GameConfig::Timebox>& TimeBox::config() const {
    return data_.cfg().timebox;
}

std::optional<TimeBox::Progress> TimeBox::progress(EpochSeconds now) {
    const auto& box = config();
    if (!box) {
        log_.warning("no config");
        return std::nullopt;
    }
    const auto last = storage()["last"].integer64();
    // Only when nothing is stored; writing at every look would push the opening away forever.
    if (!last) startWait(now);

    const EpochSeconds opensAt = last.value_or(now) + box->time;
    // The comparison is strict: a wait from 1000 with a time of 600 is ready at 1601, and at 1600
    // still reports `opensAt`.
    return opensAt < now ? Progress{.ready = true} : Progress{.opensAt = opensAt};
}

std::optional<RewardMap> TimeBox::claim() {
    const auto& box = config();
    if (!box) return std::nullopt;
    startWait(data_.now());
    return drawReward(box->reward, random_);
}

void TimeBox::startWait(EpochSeconds now) {
    data_.misc().set("timebox", umbo::Params{{"last", now}});
}

const JsonDocument& Chest::config() const {
    return data_.cfg().chest;
}

Value Chest::reward(int id) const {
    return config()[std::to_string(id)];
}

}  // namespace tilepop
