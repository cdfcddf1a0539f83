#pragma once

#include "bot/levelList.hpp"

#include <array>
#include <map>
#include <span>

namespace tilepop::bot {

struct Trial;

/// What a number of games came to. Games that were left or went wrong do not count.
class Tally {
public:
    void add(const Trial& trial);
    void add(const Tally& other);

    /// Of all games, from 0 to 100.
    double percentWon() const { return percentWith(1) + percentWith(2) + percentWith(3); }
    double percentWith(int stars) const;
    /// The moves within which that percentage of the wins came; 0 without wins.
    int movesToWin(int percent) const;

private:
    std::array<int, 4> byStars_{};
    std::vector<int> movesToWin_;
};

struct Measured {
    ListedLevel level;
    Tally tally;
};

/// The sums of the episodes, by their numbers.
std::map<int, Tally> byEpisode(std::span<const Measured> levels);

/// A line for each level, then one for each episode.
std::string tableOf(std::span<const Measured> levels);

}  // namespace tilepop::bot
