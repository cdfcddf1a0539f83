#pragma once

#include "data/goods.hpp"

#include <chrono>

namespace tilepop {

/// A configuration document: the server's newest, or the packaged one, whose version is 0.
struct ConfigRecord {
    std::int64_t v = 0;
    JsonDocument data;
};

struct HeroRecord {
    std::string name;
    std::string power;  ///< The booster id of the hero's power.
    int l = 1;          ///< The level that unlocks the hero.
    std::string v;      ///< The lowest build that shows the hero; empty for all.
};

struct PowerupRecord {
    std::string target;  ///< "start" when it is chosen before a level, "game" when it is used during one.
    PriceMap price;
    int value = 1;  ///< How many one purchase gives.
};

struct PackRecord {
    struct Status {
        std::string id;  ///< "heart": unlimited hearts.
        std::chrono::seconds time{};
    };

    std::string id;                               ///< The product id, where all stores share one.
    std::map<std::string, std::string> storeIds;  ///< Else the product id by store.
    RewardMap value;
    std::string price;
    std::optional<Status> status;
};

/// The packs by group ("multi", "single") and key.
using Packs = std::map<std::string, std::map<std::string, PackRecord>>;

/// The "config" document. A `reward` that is a document is a recipe for `drawReward`.
struct GameConfig {
    struct Episodes {
        int max = 0;
        std::map<int, std::string> version;  ///< The lowest build that may play an episode and all later ones.
    };

    struct Play {
        PriceMap movesPrice;   ///< Of five more moves, the first time in a level.
        PriceMap refillPrice;  ///< Of full hearts.
        int adtries = 0;       ///< How many videos a level offers.
        int admoves = 1;       ///< The moves that a video gives.
        int powerbarLevel = 100;
        Episodes episodes;
    };

    struct Heart {
        int max = 0;
        int time = 1;  ///< Seconds per heart.
    };

    struct Starbox {
        int stars = 0;
        JsonDocument reward;
    };

    struct Timebox {
        int time = 0;  ///< Seconds between two openings.
        JsonDocument reward;
    };

    struct Rate {
        struct Store {
            std::string ios;
            std::string android;
        };

        int every = 1;  ///< Levels between two prompts.
        std::optional<Store> store;
    };

    struct Team {
        int level = 0;  ///< The level that unlocks teams.
        PriceMap price{{"gold", 100}};
    };

    static GameConfig read(const ConfigRecord& record);

    std::int64_t v = 0;
    Play game;
    Heart heart;
    std::vector<HeroRecord> heroes;
    std::optional<std::map<std::string, PowerupRecord>> powerups;
    std::optional<Packs> inapps;
    std::optional<Starbox> starbox;
    std::optional<Timebox> timebox;
    JsonDocument chest;                ///< Chest id to reward recipe.
    JsonDocument notifications;        ///< Notification id to fields that replace its own.
    std::optional<std::string> terms;  ///< The address of the terms of service.
    std::optional<Rate> rate;
    Team team;
};

}  // namespace tilepop
