#include "data/game.hpp"

#include "data/data.hpp"
#include "umbo/core.hpp"
#include "umbo/device.hpp"

namespace tilepop {
namespace {

/// The layouts of an episode, in the document that keeps them alive.
JsonView episodeOf(const ConfigRecord& layouts, int loc) {
    return layouts.data[std::to_string(loc)];
}

}  // namespace

const GameConfig::Play& Game::config() const {
    return data_.cfg().game;
}

Game::Gate Game::gate() const {
    for (const auto& [episode, version] : episodes().version) {
        if (!device_.isVersionAbove(version)) return {episode - 1, version};
    }
    return {episodes().max, {}};
}

std::map<int, int> Game::episodeLengths() const {
    const ConfigRecord layouts = data_.config("layouts");
    std::map<int, int> lengths;
    for (const auto& [key, list] : layouts.data.members()) {
        const auto episode = umbo::Value{umbo::wholeNumber(key)}.integer();
        if (episode) lengths[*episode] = list.isArray() ? static_cast<int>(list.size()) : 0;
    }
    return lengths;
}

std::vector<LevelLayout> Game::location(int loc) const {
    const ConfigRecord layouts = data_.config("layouts");
    std::vector<LevelLayout> levels;
    for (const JsonView layout : episodeOf(layouts, loc).items()) levels.push_back(LevelLayout::read(layout));
    return levels;
}

std::optional<LevelLayout> Game::layout(const LevelRecord& level) const {
    const ConfigRecord layouts = data_.config("layouts");
    const JsonView layout = level.i > 0 ? episodeOf(layouts, level.loc).at(level.i - 1) : JsonView{};
    if (!layout.isObject()) return std::nullopt;
    return LevelLayout::read(layout);
}

LevelRecord Game::level(int number) const {
    const auto lengths = episodeLengths();
    const int lastPlayable = episodesMax();

    LevelRecord level{.v = number};
    int levelsBefore = 0;
    for (const auto& [episode, length] : lengths) {
        if (number > levelsBefore) {
            level.loc = episode;
            level.i = std::min(number - levelsBefore, length);
        }
        levelsBefore += length;
        if (episode <= lastPlayable) level.max += length;
    }
    if (number < 1 && !lengths.empty()) return {.v = 1, .max = level.max, .loc = 1, .i = 1};
    return level;
}

LevelRecord Game::locMaxLevel(int loc) const {
    const ConfigRecord layouts = data_.config("layouts");
    LevelRecord last{.loc = std::max(loc, 0)};
    for (const auto& [episode, length] : episodeLengths()) {
        if (episode < 1 || episode > loc || !episodeOf(layouts, episode).isArray()) continue;
        last.v += length;
        last.i = length;
    }
    return last;
}

Game::Prestart Game::prestart(const LevelRecord& level) const {
    if (canPlay(level)) return {.level = level, .powerups = data_.powerups.values("start")};
    const Gate limit = gate();
    return {.error = VersionError{limit.version, locMaxLevel(limit.episode)}, .level = level};
}

std::optional<Game::Start> Game::start(const LevelRecord& level, const Amounts& boosters, std::optional<int> hero) {
    if (data_.hearts().v <= 0 || !data_.powerups.canUse(boosters)) return std::nullopt;
    data_.hearts(-1);
    data_.powerups.use(boosters);
    // Its id is saved with the rest, before it leaves.
    const std::optional<std::string> rid = data_.connected() ? std::optional{data_.requestId()} : std::nullopt;
    data_.save();

    Amounts powerups = data_.powerups.values("game");
    if (const auto record = data_.Hero(hero); record && !record->power.empty()) {
        powerups[record->power] = data_.powerups.get(record->power);
    }
    if (rid) data_.qapi("incLevelCount", {{"loc", level.loc}, {"level", level.i}, {"rid", *rid}});
    return Start{level, layout(level), std::move(powerups)};
}

std::optional<RewardMap> Game::finish(const LevelRecord& level, int score, int stars, const Amounts& stats,
                                      std::optional<bool> online) {
    const Amounts outcome{{"plays", 1}, {"star", stars}, {"score", score}, {"loc", level.loc}};
    Amounts record = Storage::NonZero({outcome, stats});
    if (this->level(level.v + 1).loc > level.loc) ++record["loc"];
    data_.achieves.inc(record);

    std::optional<RewardMap> reward;
    if (stars > 0) {
        reward = RewardMap{{"heart", 1}};
        data_.reward(*reward);
    }
    if (online.value_or(data_.connected())) {
        const umbo::Params result{{"score", score}, {"stars", stars}};
        data_.challenge.inc(record, data_);
        data_.qapiKept("setLevels", {{"loc", level.loc}, {std::to_string(level.i), result}});
    }
    return reward;
}

// The stored level stays on the last one there is, with `wait_update` saying that it is done, until more arrive.
int Game::calcLevel(const LevelRecord& record, std::optional<int> step) {
    const int waiting = record.v <= record.max ? data_.misc().get(ulocal::wait_update) : 0;
    const int candidate = record.v + step.value_or(waiting);
    const bool exists = candidate <= record.max;
    data_.misc().set(ulocal::wait_update, exists ? 0 : 1);
    if (exists && waiting > 0) data_.max(udata::level, candidate);
    data_.save();
    return std::min(candidate, record.max);
}

void Game::advance(const LevelRecord& won) {
    data_.max(udata::level, calcLevel(won, 1));

    int id = 0;
    for (const HeroRecord& hero : data_.Heroes()) {
        ++id;
        if (hero.l == data_.get(udata::level)) data_.misc().set(ulocal::new_hero, id);
    }
    data_.save();
}

}  // namespace tilepop
