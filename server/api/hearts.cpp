#include "server/api/methods.hpp"

#include <algorithm>

namespace tilepop::server::methods {
namespace {

/// The game takes this many seconds a heart for unlimited hearts.
constexpr EpochSeconds unlimitedPace = 1;

struct Rules {
    std::int64_t limit;
    EpochSeconds pace;
};

Rules rulesOf(const Call& call) {
    const JsonView heart = call.config("heart");
    return {.limit = std::max(0, heart["max"].integer().value_or(0)),
            .pace = heart["time"].integer().value_or(unlimitedPace)};
}

struct Hearts {
    std::int64_t count;
    std::optional<EpochSeconds> next;

    /// Adds the hearts that have come by `now`, and runs the wait for the next one exactly while one is missing.
    void settle(const Rules& rules, EpochSeconds now) {
        if (rules.pace <= 0) {
            count = rules.limit;
        } else if (next && *next <= now) {
            const std::int64_t gained = (now - *next) / rules.pace + 1;
            count += gained;
            *next += gained * rules.pace;
        }
        count = std::clamp<std::int64_t>(count, 0, rules.limit);
        if (count == rules.limit) next.reset();
        if (count < rules.limit && !next) next = now + rules.pace;
    }
};

}  // namespace

Json status(const Call& call) {
    const Rules rules = rulesOf(call);
    return {{"heartmax", rules.limit}, {"hearttime", rules.pace}};
}

Json hearts(const Call& call) {
    const Rules rules = rulesOf(call);
    const JsonDocument stored{
        call.database.row("SELECT hearts, nextHeart, unlimitedUntil FROM players WHERE id = ?", {call.player})};
    const EpochSeconds unlimitedUntil = *stored["unlimitedUntil"].integer64();
    const bool isUnlimited = call.now < unlimitedUntil;

    Hearts held{.count = stored["hearts"].integer64().value_or(rules.limit), .next = stored["nextHeart"].integer64()};
    held.settle(rules, call.now);
    // The game's change includes the refills that it counted itself; its own count keeps them from counting twice.
    held.count += call.form.optionalNumber("inc").value_or(0);
    held.count = std::min(held.count, call.form.optionalNumber("max").value_or(held.count));
    if (isUnlimited) held.count = rules.limit;
    held.settle(rules, call.now);
    call.database.run("UPDATE players SET hearts = ?, nextHeart = ? WHERE id = ?",
                      {held.count, held.next, call.player});

    Json record{{"v", held.count},
                {"max", rules.limit},
                {"t", isUnlimited ? unlimitedPace : rules.pace},
                {"last", held.next ? *held.next - rules.pace : call.now}};
    if (held.next) record["next"] = *held.next;
    if (isUnlimited) record["expire"] = unlimitedUntil;
    return record;
}

}  // namespace tilepop::server::methods
