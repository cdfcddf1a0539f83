/*
 * Keeps a count of hearts that grows with time and can be read from and written to JSON. Both
 * add() and refill() change `v` and, except for the instant fill at zero speed, note the
 * difference in `delta`.
 */
#include "data/heartsRecord.hpp"

#include "data/goods.hpp"

#include <algorithm>

namespace tilepop {

HeartsRecord HeartsRecord::read(JsonView stored, const HeartsRecord& fresh) {
    const auto count = stored["v"].integer();
    if (!count) return fresh;
    return {.v = *count,
            .max = stored["max"].integer().value_or(fresh.max),
            .t = stored["t"].integer().value_or(fresh.t),
            .next = stored["next"].integer64(),
            .last = stored["last"].integer64(),
            .expire = stored["expire"].integer64(),
            .delta = stored["delta"].integer()};
}

umbo::Value HeartsRecord::over(JsonView stored) const {
    return umbo::assign(
        stored,
        {{"v", v}, {"max", max}, {"t", t}, {"next", next}, {"last", last}, {"expire", expire}, {"delta", delta}});
}

void HeartsRecord::add(int count) {
    const int before = v;
    v = std::max(cappedSum(v, count), 0);
    // Notes what really changed, not what was asked: taking 5 from 2 hearts notes -2.
    delta = cappedSum(delta.value_or(0), v - before);
}

bool HeartsRecord::refill(EpochSeconds now) {
    const int before = v;
    // A speed of zero or less fills at once, which also keeps the division below from a zero `t`.
    if (v < max && t <= 0) {
        v = max;
        last = now;
    } else if (v < max && !next) {
        next = now + t;
    } else if (v < max && *next <= now) {
        // In one step, however long the player was away.
        const EpochSeconds due = std::min<EpochSeconds>((now - *next) / t + 1, max - v);
        // With v 1, max 5, t 100, next 1000 and now 1250, 3 are due: v becomes 4, last 1200, next
        // 1300.
        add(static_cast<int>(due));
        last = *next + (due - 1) * t;
        next = *last + t;
    }
    if (v >= max) next.reset();
    return v != before;
}

std::optional<EpochSeconds> HeartsRecord::fullAt() const {
    if (v >= max || !next) return std::nullopt;
    // The next heart is already timed, so one less is counted: 3 of 5 hearts, next 1000 and t 60
    // give 1060.
    return *next + EpochSeconds{max - v - 1} * t;
}

}  // namespace tilepop
