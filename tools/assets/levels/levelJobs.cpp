/*
 * Compiles the level files into two JSON documents, one of layouts and one of tutorials.
 * planLevels gives the Compiler the shared key first and then the episodes, whose levels are
 * checked, laid out and added under the episode's number. Faults are collected on the way, and a
 * single one keeps both documents from being made. All this happens during planning, so the job
 * only hands over finished text.
 */
#include "assets/levels/levelJobs.hpp"

#include "assets/levels/checks.hpp"
#include "assets/levels/kinds.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tilepop::assets {
namespace {

Json layoutOf(const LevelText& level, JsonView objects) {
    Json layout = level.grid.layout(objects);
    layout["mvs"] = level.moves;
    for (const auto& [thing, amount] : level.goals) {
        // The argument of value_or is worked out first, so supplyOf runs even for a goal that has
        // an amount.
        layout["tsk"][thing.key(objects)] = amount.value_or(supplyOf(thing, level.grid));
    }
    // "c" lists the colours that are left out: colors of "123" give [4,5,6]. When all six are in
    // use, there is no "c".
    for (int color = 1; color <= std::ssize(colorLetters); ++color) {
        if (!level.uses(static_cast<char>('0' + color))) layout["c"].push_back(color);
    }
    // The game does not read this key; the table of levels takes the name from it.
    layout["scr"] = level.name;
    return layout;
}

Json helpOf(const LevelText::Tutorial& tutorial, const Grid& grid) {
    Json help{{"title", "help." + tutorial.topic + ".title"}, {"desc", "help." + tutorial.topic + ".desc"}};
    if (tutorial.tap) {
        for (const auto [x, y] : groupAt(*tutorial.tap, grid)) help["toFront"].push_back({x, y});
    } else {
        const bool isAddOn = KindRules::of({tutorial.kind}).role == KindRules::Role::addOn;
        help[isAddOn ? "hl_addon" : "hl_go"] = tutorial.kind;
    }
    return help;
}

class Compiler {
public:
    explicit Compiler(Plan& plan)
        : plan_{plan}, objects_(Json::parse(readFile(plan.project / "streamingAssets/objects.json"))) {}

    void addKey(const Path& file) {
        attempt(file, [&] { key_ = readKey(readFile(file)); });
    }

    /// Episodes are numbered in the order they are added.
    void addEpisode(const Path& file) {
        const std::string episode = std::to_string(layouts_.size() + 1);
        // The entry is made before the file is read, so a faulty episode still takes up its
        // number.
        layouts_[episode] = Json::array();
        attempt(file, [&] {
            for (const LevelText& level : readEpisode(readFile(file), key_)) {
                // With an attempt of its own, a faulty level does not stop the checks of those
                // after it. A fault in readEpisode ends the whole file.
                attempt(file, [&] { addLevel(episode, level); });
            }
        });
    }

    std::optional<Outputs> documents() const {
        if (!isSound_) return std::nullopt;
        return Outputs{{"streamingAssets/layouts.json", layouts_.dump()}, {"streamingAssets/help.json", help_.dump()}};
    }

private:
    void addLevel(const std::string& episode, const LevelText& level) {
        check(level);
        Json& levels = layouts_[episode];
        levels.push_back(layoutOf(level, objects_));
        // The size is taken after the push, so it counts from 1: the second level of episode 3
        // gets "3.2".
        if (level.tutorial) help_[fmt::format("{}.{}", episode, levels.size())] = helpOf(*level.tutorial, level.grid);
    }

    // Holds back a LevelFault only; other exceptions go on to the caller.
    void attempt(const Path& file, const std::function<void()>& work) {
        try {
            work();
        } catch (const LevelFault& fault) {
            plan_.problems.report(fmt::format("{}:{}", plan_.nameOf(file), fault.line), fault.what());
            isSound_ = false;
        }
    }

    Plan& plan_;
    const JsonDocument objects_;
    Key key_;
    Json layouts_ = Json::object();
    Json help_ = Json::object();
    bool isSound_ = true;
};

}  // namespace

void planLevels(Plan& plan) {
    const std::vector<Path> episodes = filesBelow(plan.project / "levels", ".levels");
    if (episodes.empty()) return;

    plan.problems.attempt("levels", [&] {
        Compiler compiler{plan};
        compiler.addKey(plan.project / "levels/key.txt");
        for (const Path& file : episodes) compiler.addEpisode(file);
        if (const auto documents = compiler.documents()) {
            // The job needs its own copy, as `documents` ends with this block.
            plan.jobs.push_back({.source = "levels", .make = [documents] { return *documents; }});
        }
    });
}

}  // namespace tilepop::assets
