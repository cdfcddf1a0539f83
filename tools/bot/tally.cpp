/*
 * Adds up finished games by stars and keeps the move count of each win, from which the percentages
 * and the printed table are worked out on demand. Tallies can be merged, which is how levels sum
 * up to episodes.
 */
#include "bot/tally.hpp"

#include "bot/trial.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

namespace tilepop::bot {
namespace {

std::string columnsOf(const Tally& tally) {
    return fmt::format("{:4.0f}% {:6.0f}% {:7.0f}% {:7.0f}% {:18} {:3} {:3}", tally.percentWon(), tally.percentWith(1),
                       tally.percentWith(2), tally.percentWith(3), tally.movesToWin(10), tally.movesToWin(50),
                       tally.movesToWin(90));
}

}  // namespace

// Stars index the array directly and so must be 0 to 3.
void Tally::add(const Trial& trial) {
    if (!trial.outcome) return;
    ++byStars_[trial.outcome->stars];
    if (trial.outcome->won) movesToWin_.push_back(trial.movesMade);
}

void Tally::add(const Tally& other) {
    for (std::size_t stars = 0; stars < byStars_.size(); ++stars) byStars_[stars] += other.byStars_[stars];
    movesToWin_.insert(movesToWin_.end(), other.movesToWin_.begin(), other.movesToWin_.end());
}

double Tally::percentWith(int stars) const {
    const int games = std::reduce(byStars_.begin(), byStars_.end());
    // Multiplying by 100.0 first avoids integer division: 1 game of 4 gives 25.
    return games > 0 ? 100.0 * byStars_[stars] / games : 0;
}

int Tally::movesToWin(int percent) const {
    std::vector<int> sorted = movesToWin_;
    std::ranges::sort(sorted);
    // With 10 wins, 50 percent picks index 5, the sixth smallest. The percentage must stay below
    // 100, where the index would equal the size.
    return sorted.empty() ? 0 : sorted[sorted.size() * percent / 100];
}

std::map<int, Tally> byEpisode(std::span<const Measured> levels) {
    std::map<int, Tally> episodes;
    for (const auto& [level, tally] : levels) episodes[level.episode].add(tally);
    return episodes;
}

std::string tableOf(std::span<const Measured> levels) {
    std::string table = "level  moves   won  1 star  2 stars  3 stars  moves to win: 10% 50% 90%\n";
    for (const auto& [level, tally] : levels) {
        table += fmt::format("{:5}  {:5} {}  {}\n", level.number, level.layout.mvs, columnsOf(tally), level.name);
    }
    table += "\n";
    for (const auto& [episode, tally] : byEpisode(levels)) {
        table += fmt::format("episode {:<4} {}\n", episode, columnsOf(tally));
    }
    return table;
}

}  // namespace tilepop::bot
