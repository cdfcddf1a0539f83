/*
 * Computes the tournaments from the clock, with nothing stored. Two series of two-day editions run
 * a day apart, so one edition finishes each day. An edition's number counts the lengths since the
 * offset of its series, and its kind, id and times follow from that number. For each series in
 * turn, tournamentsAt gives the running edition and then the one before it, an order that tourList
 * relies on.
 */
#include "server/api/schedule.hpp"

#include <array>

namespace tilepop::server {
namespace {

constexpr EpochSeconds day = EpochSeconds{24} * 3600;
constexpr EpochSeconds length = 2 * day;
constexpr EpochSeconds closedFor = EpochSeconds{5} * 60;

struct Kind {
    std::string_view type;
    std::string_view statistic;
};

/// Tournaments that follow one another. No type follows itself, since the game knows a tournament by its type.
struct Series {
    EpochSeconds offset;
    std::array<Kind, 6> kinds;
};

constexpr Kind stars{"star", "star"};

constexpr std::array<Series, 2> allSeries{{
    {day, {{{"b1", "b1"}, stars, {"b2", "b2"}, stars, {"b3", "b3"}, stars}}},
    {0, {{{"c1", "cubes1"}, {"c2", "cubes2"}, {"c3", "cubes3"}, {"c4", "cubes4"}, {"c5", "cubes5"}, {"c6", "cubes6"}}}},
}};

Tournament edition(std::int64_t seriesIndex, std::int64_t number) {
    const Series& series = allSeries[seriesIndex];
    const Kind& kind = series.kinds[static_cast<std::size_t>(number) % series.kinds.size()];
    const EpochSeconds finish = series.offset + (number + 1) * length;
    // Ids of the two series alternate and so never clash. Entrants are stored under them, so a
    // change to the order or number of the series would give old rows to other tournaments.
    return {.id = number * std::ssize(allSeries) + seriesIndex,
            .type = kind.type,
            .statistic = kind.statistic,
            .close = finish - closedFor,
            .finish = finish};
}

}  // namespace

std::string_view Tournament::status(EpochSeconds now) const {
    if (isFinished(now)) return "finished";
    // For the five minutes between close and finish a tournament is neither open nor finished.
    return isOpen(now) ? "open" : "closed";
}

std::vector<Tournament> tournamentsAt(EpochSeconds now) {
    std::vector<Tournament> tournaments;
    for (std::int64_t i = 0; i < std::ssize(allSeries); ++i) {
        // At day 10.5 the first series is at number 4, as 9.5 / 2 rounds down: type b3, id 4 * 2 +
        // 0 = 8, finish at day 11. The second is at number 5, with id 11 and its finish at day 12.
        const std::int64_t running = (now - allSeries[i].offset) / length;
        tournaments.push_back(edition(i, running));
        tournaments.push_back(edition(i, running - 1));
    }
    return tournaments;
}

}  // namespace tilepop::server
