/*
 * Answers a call about achievements in one of two ways. A form with a claim pays out one tier, if
 * that is the tier itemOf offers; any other form has its statistics stored and gets the list of
 * all achievements. Both ways compare the player's stored statistics and claimed tiers with the
 * "achieves" document.
 */
#include "server/api/methods.hpp"
#include "umbo/core.hpp"

#include <algorithm>
#include <set>

namespace tilepop::server::methods {
namespace {

/// One entry of the "achieves" document.
struct Achievement {
    std::string id;
    JsonView definition;

    // Several achievements may name the same statistic; one that names none uses its own id.
    std::string statistic() const { return definition["vid"].text().value_or(id); }
    std::int64_t tiers() const { return std::ssize(definition["v"].items()); }
    // Tiers count from 1 and the array from 0. A target that is missing or no integer becomes 0.
    std::int64_t target(std::int64_t tier) const { return definition["v"].at(tier - 1).integer64().value_or(0); }

    // An amount is either a list with one entry a tier or a single number for all tiers: {"gold":
    // [5, 10], "b1": 1} gives 10 gold and one b1 at tier 2. Amounts that are not integers are left
    // out.
    Json reward(std::int64_t tier) const {
        Json goods = Json::object();
        for (const auto& [kind, amounts] : definition["reward"].members()) {
            const auto amount = (amounts.isArray() ? amounts.at(tier - 1) : amounts).integer();
            if (amount) goods[std::string{kind}] = *amount;
        }
        return goods;
    }

    // With 7 held and 5 reported, "max" gives 7, "min" gives 5 and any other method the sum, 12,
    // which is capped.
    std::int64_t combined(std::int64_t held, std::int64_t reported) const {
        const auto method = definition["method"].text();
        if (method == "max") return std::max(held, reported);
        if (method == "min") return std::min(held, reported);
        return std::min(held + reported, Form::largest);
    }
};

std::vector<Achievement> achievementsOf(const Call& call) {
    std::vector<Achievement> all;
    for (const auto& [id, definition] : call.document("achieves").members())
        all.push_back({std::string{id}, definition});
    return all;
}

std::optional<std::int64_t> valueOf(const Call& call, const std::string& statistic) {
    return call.database.number("SELECT value FROM statistics WHERE player = ? AND name = ?", {call.player, statistic});
}

/// An achievement as the game lists it: with the tier to claim, else with the one in progress, else complete.
Json itemOf(const Call& call, const Achievement& achievement) {
    const auto stored = call.database.number("SELECT tiers FROM claimedTiers WHERE player = ? AND achievement = ?",
                                             {call.player, achievement.id});
    // The document may have fewer tiers than were once claimed; without the limit, the next tier
    // would lie past its end.
    const std::int64_t claimed = std::min(stored.value_or(0), achievement.tiers());
    Json item{{"i", claimed}, {"n", achievement.tiers()}};
    if (claimed == achievement.tiers()) return item;

    const std::int64_t tier = claimed + 1;
    const std::int64_t target = achievement.target(tier);
    const std::int64_t value = valueOf(call, achievement.statistic()).value_or(0);
    const Json reward = achievement.reward(tier);
    // With targets 10 and 50 and a value of 20, tier 1 can be claimed first. After that, tier 2 is
    // in progress and shows [20, 50].
    if (value >= target) {
        item["claim"] = {{"i", tier}, {"v", target}, {"r", reward}};
    } else {
        item["next"] = {{"i", tier}, {"v", {value, target}}, {"r", reward}, {"vid", achievement.statistic()}};
    }
    return item;
}

void takeStatistics(const Call& call) {
    std::set<std::string> taken;
    for (const Achievement& achievement : achievementsOf(call)) {
        const std::string statistic = achievement.statistic();
        const auto reported = call.form.optionalNumber("stats[" + statistic + "]", 0);
        // A statistic is taken once a call, by the first achievement that uses it and with that
        // one's method. Otherwise a report of 5 would be added again for each achievement that
        // shares it.
        if (!reported || !taken.insert(statistic).second) continue;
        const auto held = valueOf(call, statistic);
        // The first report is stored as it is. Combining it with an assumed 0 would hold a "min"
        // statistic at 0.
        call.database.run("REPLACE INTO statistics VALUES (?, ?, ?)",
                          {call.player, statistic, held ? achievement.combined(*held, *reported) : *reported});
    }
}

/// `claim` is the achievement's id, a colon and the tier.
Json claimTier(const Call& call, const std::string& claim) {
    // The last colon separates the tier, so an id may itself contain colons: "a:b:2" is tier 2 of
    // "a:b".
    const std::size_t colon = claim.rfind(':');
    const std::string id = claim.substr(0, colon);
    const Achievement achievement{id, call.document("achieves")[id]};
    const auto tier = umbo::wholeNumber(claim.substr(colon + 1));
    if (!achievement.definition.exists() || !tier) throw Refusal{};

    const JsonDocument item{itemOf(call, achievement)};
    // An item with nothing to claim gives no number here, which also differs from the tier. So a
    // tier that is repeated, skipped or not yet reached is answered as invalid, and nothing is
    // stored.
    if (item["claim"]["i"].integer64() != tier) return {{"status", "invalid"}, {"item", item.json()}};
    // As tiers are claimed in order, the latest tier is also the number of those claimed.
    call.database.run("REPLACE INTO claimedTiers VALUES (?, ?, ?)", {call.player, id, *tier});
    // The item is worked out again after the write, so it shows the tier that follows.
    return {{"status", "ok"}, {"reward", achievement.reward(*tier)}, {"item", itemOf(call, achievement)}};
}

}  // namespace

Json achieves(const Call& call) {
    if (call.form.has("claim")) return claimTier(call, call.form.text("claim", longestWord));

    // The statistics are stored before the items are read, so a tier reached by this very report
    // can be claimed at once.
    takeStatistics(call);
    Json items = Json::object();
    for (const Achievement& achievement : achievementsOf(call)) items[achievement.id] = itemOf(call, achievement);
    return items;
}

}  // namespace tilepop::server::methods
