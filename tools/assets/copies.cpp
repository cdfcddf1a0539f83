#include "assets/copies.hpp"

#include <nlohmann/json.hpp>

namespace tilepop::assets {
namespace {

constexpr const char* fontList = "res/fonts.json";

void planCopy(Plan& plan, const std::string& source, const Path& file, const std::string& name) {
    const auto make = [file, name] {
        std::string content = readFile(file);
        // The game takes a broken document for an empty one, so this is the place to notice.
        if (name.ends_with(".json")) [[maybe_unused]]
            const auto checked = nlohmann::json::parse(content);
        return Outputs{{name, std::move(content)}};
    };
    plan.jobs.push_back({.source = source, .make = make});
}

void planFonts(Plan& plan) {
    const auto fonts = nlohmann::json::parse(readFile(plan.project / fontList));
    for (const auto& [name, file] : fonts.items()) {
        planCopy(plan, fontList, file.get<std::string>(), "res/fonts/" + name + ".ttf");
    }
}

}  // namespace

void planCopies(Plan& plan) {
    const auto copy = [&](const Path& file) { planCopy(plan, plan.nameOf(file), file, plan.nameOf(file)); };
    for (const Path& file : filesBelow(plan.project / "streamingAssets")) copy(file);
    for (const Path& file : filesBelow(plan.project / "res", ".pex")) copy(file);
    plan.problems.attempt(fontList, [&] { planFonts(plan); });
}

}  // namespace tilepop::assets
