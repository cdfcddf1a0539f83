#pragma once

#include "data/gameConfig.hpp"
#include "data/levelLayout.hpp"

namespace tilepop {

class Data;

namespace umbo {
class Device;
}

struct LevelRecord {
    int v = 0;    ///< The number of the level in the whole game, from 1.
    int max = 0;  ///< The number of levels that this build may play.
    int loc = 0;  ///< The episode; 0 when there are no levels at all.
    int i = 0;    ///< The level's place in its episode, from 1.

    bool operator==(const LevelRecord&) const = default;
};

/// Numbers the levels, decides which episodes this build may play, and does the accounts of a level's start and end.
/// Every answer comes afresh from the current documents.
class Game {
public:
    /// The level lies beyond the episodes that this build may play.
    struct VersionError {
        std::string build;  ///< The version it needs; empty when there simply are no more episodes.
        LevelRecord play;   ///< The last level that may be played.
    };

    struct Prestart {
        std::optional<VersionError> error;
        LevelRecord level;
        Amounts powerups;  ///< The stock of the boosters offered before a level.
    };

    struct Start {
        LevelRecord level;
        std::optional<LevelLayout> layout;
        Amounts powerups;  ///< The stock of the in-level boosters and of the hero's power.
    };

    Game(Data& data, const umbo::Device& device) : data_{data}, device_{device} {}

    const GameConfig::Play& config() const;
    const GameConfig::Episodes& episodes() const { return config().episodes; }
    int episodesTotal() const { return episodes().max; }
    /// The highest episode that this build may play.
    int episodesMax() const { return gate().episode; }

    /// The layouts of an episode; none for an episode that does not exist.
    std::vector<LevelLayout> location(int loc) const;
    std::optional<LevelLayout> layout(const LevelRecord& level) const;
    /// A number beyond the last level gets that level's place; one below 1 is level 1.
    LevelRecord level(int number) const;
    LevelRecord locMaxLevel(int loc) const;
    bool canPlay(const LevelRecord& level) const { return level.loc <= episodesMax(); }

    Prestart prestart(int number) const { return prestart(level(number)); }
    Prestart prestart(const LevelRecord& level) const;

    /// Takes a heart and the boosters. When either is lacking ("nofunds") it takes nothing and returns nothing.
    std::optional<Start> start(const LevelRecord& level, const Amounts& boosters = {},
                               std::optional<int> hero = std::nullopt);

    /// Reports a won or lost (no stars) level. A win returns the heart, which is credited here. The server hears of it
    /// when `online`, by default while logged in, even if the game is killed before the request has left.
    std::optional<RewardMap> finish(const LevelRecord& level, int score, int stars, const Amounts& stats = {},
                                    std::optional<bool> online = std::nullopt);
    /// The number of the level to play next after `record`, `step` levels on or, without a step, one on when the
    /// stored level was done and more levels have arrived since. Keeps `wait_update` and may raise the stored level;
    /// saves.
    int calcLevel(const LevelRecord& record, std::optional<int> step = std::nullopt);
    /// After a win: the stored level moves on to the next one, or stays on the last there is with `wait_update` set,
    /// and a hero that the new level unlocks is marked as new. Saves.
    void advance(const LevelRecord& won);

private:
    struct Gate {
        int episode;
        std::string version;
    };

    Gate gate() const;
    std::map<int, int> episodeLengths() const;

    Data& data_;
    const umbo::Device& device_;
};

}  // namespace tilepop
