#pragma once

#include "data/gameConfig.hpp"
#include "engine/time.hpp"
#include "umbo/events.hpp"
#include "umbo/log.hpp"

// The three local sources of rewards. They only keep progress and draw: their callers credit the goods and save.
namespace tilepop {

class Data;
class Random;

/// Draws from a reward recipe, in which two numbers are a range, any other list is a choice, and a key may be a
/// choice too: {"gold": [50, 100], "powerups": {"b1,b2": 1}}. Nothing when the result is no map.
std::optional<RewardMap> drawReward(JsonView recipe, Random& random);

/// Fills with the stars won in levels.
class StarBox final : public umbo::EventGate {
public:
    /// Also the event that it fires.
    struct Progress {
        int value = 0;
        int max = 0;
        bool ready = false;
    };

    StarBox(Data& data, Random& random, umbo::Log& log) : data_{data}, random_{random}, log_{log.px("data.starbox")} {}

    /// The saved record: `v` and `x`.
    umbo::Value storage() const;
    const std::optional<GameConfig::Starbox>& config() const;

    /// Nothing when no box is configured. A stored count below the last opening is raised to it.
    std::optional<Progress> progress();
    std::optional<Progress> fireProgress();
    std::optional<Progress> inc(int stars);
    /// Empties the box, full or not; stars beyond its size are not carried over.
    std::optional<RewardMap> claim();
    void sync() { fireProgress(); }

private:
    Data& data_;
    Random& random_;
    umbo::Logger log_;
};

/// Opens once every so many seconds.
class TimeBox {
public:
    struct Progress {
        EpochSeconds opensAt = 0;  ///< 0 once it is open.
        bool ready = false;
    };

    TimeBox(Data& data, Random& random, umbo::Log& log) : data_{data}, random_{random}, log_{log.px("data.timebox")} {}

    /// The saved record: `last`.
    umbo::Value storage() const;
    const std::optional<GameConfig::Timebox>& config() const;

    /// The first look starts the wait. Nothing when no box is configured.
    std::optional<Progress> progress(EpochSeconds now);
    /// Starts the wait again, open or not.
    std::optional<RewardMap> claim();

private:
    void startWait(EpochSeconds now);

    Data& data_;
    Random& random_;
    umbo::Logger log_;
};

/// The numbered chests that other rewards contain.
class Chest {
public:
    Chest(Data& data, Random& random) : data_{data}, random_{random} {}

    /// The reward recipes, by chest id.
    const JsonDocument& config() const;
    /// The chest's reward recipe.
    umbo::Value reward(int id) const;
    std::optional<RewardMap> claim(int id) { return drawReward(reward(id), random_); }

private:
    Data& data_;
    Random& random_;
};

}  // namespace tilepop
