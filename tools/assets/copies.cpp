#include "assets/copies.hpp"

#include <nlohmann/json.hpp>

namespace tilepop::assets {
namespace {

void planCopy(Plan& plan, const Path& file) {
    const std::string name = plan.nameOf(file);
    const auto make = [file, name] {
        std::string content = readFile(file);
        // The game takes a broken document for an empty one, so this is the place to notice.
        if (name.ends_with(".json")) std::ignore = nlohmann::json::parse(content);
        return Outputs{{name, std::move(content)}};
    };
    plan.jobs.push_back({.source = name, .make = make});
}

}  // namespace

void planCopies(Plan& plan) {
    for (const Path& file : filesBelow(plan.project / "streamingAssets")) planCopy(plan, file);
    for (const Path& file : filesBelow(plan.project / "res", ".pex")) planCopy(plan, file);
}

}  // namespace tilepop::assets
