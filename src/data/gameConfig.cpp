#include "data/gameConfig.hpp"

#include "umbo/core.hpp"

namespace tilepop {
namespace {

using umbo::Value;

std::string textOf(JsonView value) {
    return umbo::idText(value).value_or("");
}

/// A section that has a second, older name.
JsonView either(JsonView parent, std::string_view name, std::string_view otherName) {
    return parent[name].exists() ? parent[name] : parent[otherName];
}

template <class Read>
auto ifPresent(JsonView section, Read read) -> std::optional<decltype(read(section))> {
    if (!section.isObject()) return std::nullopt;
    return read(section);
}

/// Reads each member of an object that is an object itself.
template <class Read>
auto eachOf(JsonView object, Read read) {
    std::map<std::string, decltype(read(object))> records;
    for (const auto& [key, value] : object.members()) {
        if (value.isObject()) records.emplace(key, read(value));
    }
    return records;
}

GameConfig::Episodes readEpisodes(JsonView section) {
    GameConfig::Episodes episodes{.max = section["max"].integer().value_or(0)};
    for (const auto& [key, version] : section["version"].members()) {
        if (const auto episode = Value{umbo::wholeNumber(key)}.integer()) episodes.version[*episode] = textOf(version);
    }
    return episodes;
}

GameConfig::Play readPlay(JsonView section) {
    const GameConfig::Play defaults;
    return {.movesPrice = Goods::read(section["moves"]["price"]),
            .refillPrice = Goods::read(section["refill"]["price"]),
            .adtries = section["adtries"].integer().value_or(defaults.adtries),
            .admoves = section["admoves"].integer().value_or(defaults.admoves),
            .powerbarLevel = section["powerbar"]["l"].integer().value_or(defaults.powerbarLevel),
            .episodes = readEpisodes(either(section, "episode", "episodes"))};
}

std::vector<HeroRecord> readHeroes(JsonView list) {
    std::vector<HeroRecord> heroes;
    for (const JsonView hero : list.items()) {
        if (!hero.isObject()) continue;
        heroes.push_back(
            {textOf(hero["name"]), textOf(hero["power"]), hero["l"].integer().value_or(1), textOf(hero["v"])});
    }
    return heroes;
}

PowerupRecord readPowerup(JsonView entry) {
    return {textOf(entry["target"]), Goods::read(entry["price"]), entry["value"].integer().value_or(1)};
}

PackRecord::Status readPackStatus(JsonView status) {
    return {textOf(status["id"]), std::chrono::seconds{status["time"].integer().value_or(0)}};
}

PackRecord readPack(JsonView entry) {
    PackRecord pack{.id = textOf(entry["id"]),
                    .value = Goods::read(entry["value"]),
                    .price = textOf(entry["price"]),
                    .status = ifPresent(entry["status"], readPackStatus)};
    for (const auto& [store, id] : entry["id"].members()) pack.storeIds.emplace(store, textOf(id));
    return pack;
}

Packs readPacks(JsonView section) {
    return eachOf(section, [](JsonView group) { return eachOf(group, readPack); });
}

GameConfig::Starbox readStarbox(JsonView section) {
    return {section["stars"].integer().value_or(0), Value{section["reward"]}};
}

GameConfig::Timebox readTimebox(JsonView section) {
    return {section["time"].integer().value_or(0), Value{section["reward"]}};
}

GameConfig::Rate readRate(JsonView section) {
    const auto readStore = [](JsonView ids) {
        return GameConfig::Rate::Store{textOf(ids["ios"]), textOf(ids["android"])};
    };
    return {section["every"].integer().value_or(1), ifPresent(section["store"], readStore)};
}

GameConfig::Team readTeam(JsonView section) {
    GameConfig::Team team{.level = section["level"].integer().value_or(0)};
    if (section["price"].isObject()) team.price = Goods::read(section["price"]);
    return team;
}

}  // namespace

GameConfig GameConfig::read(const ConfigRecord& record) {
    const JsonView data = record.data;
    return {.v = record.v,
            .game = readPlay(data["game"]),
            .heart = {data["heart"]["max"].integer().value_or(0), data["heart"]["time"].integer().value_or(1)},
            .heroes = readHeroes(either(data, "hero", "heroes")),
            .powerups = ifPresent(data["powerups"], [](JsonView section) { return eachOf(section, readPowerup); }),
            .inapps = ifPresent(data["inapps"], readPacks),
            .starbox = ifPresent(data["starbox"], readStarbox),
            .timebox = ifPresent(data["timebox"], readTimebox),
            .chest = Value{data["chest"]},
            .notifications = Value{data["notifications"]},
            .terms = data["links"]["terms"].text(),
            .rate = ifPresent(data["rate"], readRate),
            .team = readTeam(data["team"])};
}

}  // namespace tilepop
