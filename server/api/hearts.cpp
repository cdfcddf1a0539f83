/*
 * Keeps a player's hearts as a count and the time of the next one, and works out refills only when
 * asked. hearts() loads the row, refills it up to now, applies the game's change, then stores and
 * reports the result. That order matters, because set() judges by the refilled count whether the
 * wait starts anew.
 */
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
    Rules rules;
    std::int64_t count;
    EpochSeconds next;  ///< When the next one comes, unless they are full.

    bool areFull() const { return count >= rules.limit; }

    void refill(EpochSeconds now) {
        if (areFull() || rules.pace <= 0 || now < next) return;
        // The heart due at `next` itself counts too, hence the 1: with a pace of 1800, next 1000
        // and now 4700, 3 hearts come and next becomes 6400, which keeps the time already waited.
        const std::int64_t gained = (now - next) / rules.pace + 1;
        count = std::min(count + gained, rules.limit);
        next += gained * rules.pace;
    }

    void set(std::int64_t wanted, EpochSeconds now) {
        // Must look before the count changes: the wait starts anew only from full hearts, and a
        // further loss leaves a running one alone.
        if (areFull()) next = now + rules.pace;
        count = rules.pace <= 0 ? rules.limit : std::clamp<std::int64_t>(wanted, 0, rules.limit);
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

    // No stored count means full hearts, and a count above a lowered limit is cut to it.
    Hearts held{.rules = rules,
                .count = std::min(stored["hearts"].integer64().value_or(rules.limit), rules.limit),
                .next = stored["nextHeart"].integer64().value_or(call.now)};
    held.refill(call.now);
    // The game's change includes the refills that it counted itself; its own count keeps them from counting twice.
    const std::int64_t changed = held.count + call.form.optionalNumber("inc").value_or(0);
    // With 2 stored, 1 refilled here and the same one sent as inc 1 with max 3, the sum of 4
    // becomes 3.
    const std::int64_t agreed = std::min(changed, call.form.optionalNumber("max").value_or(changed));
    held.set(isUnlimited ? rules.limit : agreed, call.now);
    call.database.run("UPDATE players SET hearts = ?, nextHeart = ? WHERE id = ?",
                      {held.count, held.next, call.player});

    Json record{{"v", held.count},
                {"max", rules.limit},
                {"t", isUnlimited ? unlimitedPace : rules.pace},
                {"last", held.areFull() ? call.now : held.next - rules.pace}};
    if (!held.areFull()) record["next"] = held.next;
    if (isUnlimited) record["expire"] = unlimitedUntil;
    return record;
}

}  // namespace tilepop::server::methods
