/*
 * Plans one job for each music score and each family of sounds. The texts are read during planning
 * and copied into each job's `make`, so a job works on the very text that its ingredients list.
 * The families also share the recipes of the kit, which is parsed before them.
 */
#include "assets/sound/soundJobs.hpp"

#include "assets/sound/mastering.hpp"

namespace tilepop::assets {
namespace {

// Stands among the ingredients of each job here, so changing it changes them all.
constexpr const char* revision = "sound 1";
const std::string soundFolder = "res/sounds/";
const std::string kitName = soundFolder + "kit.sounds";

void planMusic(Plan& plan) {
    for (const Path& file : filesBelow(plan.project / "res/music", ".abc")) {
        const std::string source = plan.nameOf(file);
        const std::string score = readFile(file);
        const auto make = [source, score] {
            return Outputs{{withoutEnding(source, ".abc") + ".ogg", masterMusic(score)}};
        };
        plan.jobs.push_back({.source = source, .ingredients = {revision, source, score}, .make = make});
    }
}

// Takes the kit's recipes by value, so what one family adds is not seen by another.
Outputs makeFamily(const std::string& text, Recipes recipes) {
    readRecipes(text, recipes);
    Outputs outputs;
    for (auto& [name, content] : masterSounds(recipes)) outputs[soundFolder + name] = std::move(content);
    return outputs;
}

void planFamilies(Plan& plan) {
    const std::string kitText = tryReadFile(plan.project / kitName).value_or("");
    Recipes kit;
    readRecipes(kitText, kit);
    for (const Path& file : filesBelow(plan.project / soundFolder, ".sounds")) {
        const std::string source = plan.nameOf(file);
        // The kit has the same ending but is no family.
        if (source == kitName) continue;
        const std::string text = readFile(file);
        const auto make = [text, kit] { return makeFamily(text, kit); };
        // The kit's text is an ingredient because any family may build on it.
        plan.jobs.push_back({.source = source, .ingredients = {revision, kitText, text}, .make = make});
    }
}

}  // namespace

void planSounds(Plan& plan) {
    planMusic(plan);
    plan.problems.attempt(kitName, [&] { planFamilies(plan); });
}

}  // namespace tilepop::assets
