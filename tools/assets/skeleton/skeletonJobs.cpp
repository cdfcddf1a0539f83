/*
 * Plans the jobs for each skeleton drawing below `res`. A drawing is read once while planning; it
 * yields one atlas job for each resolution and one job that checks and compacts the skeleton's
 * document. The drawing and cutting itself happens later, when the jobs run.
 */
#include "assets/skeleton/skeletonJobs.hpp"

#include "assets/image/encoding.hpp"
#include "assets/picture/picture.hpp"
#include "assets/skeleton/atlas.hpp"
#include "engine/skeleton/skeletonData.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tilepop::assets {
namespace {

// An ingredient of each atlas job. It has to change when the same parts should give a different
// atlas, or the cache would go on supplying the old one.
constexpr const char* atlasRecipe = "atlas 1";

/// `stem` is the path of the skeleton's files without their endings.
void planAtlas(Plan& plan, const std::string& source, const Figure& figure, const Path& stem, Resolution resolution) {
    const std::string file = stem.string() + resolution.suffix + ".atlas.txt";
    Job job{.source = source, .ingredients = {atlasRecipe, imageRecipe, file}};
    for (const Figure::Part& part : figure.parts) {
        // A part's name, page and finished SVG all shape the atlas, so all three are ingredients.
        job.ingredients.push_back(fmt::format("{} {} {}", part.name, part.page, part.svg));
    }
    // Captures copies, since the job runs after the figure and the paths of `planSkeletons` are
    // gone.
    job.make = [=] {
        const Atlas atlas = makeAtlas(figure, stem.filename(), resolution);
        Outputs outputs{{file, atlas.text()}};
        for (std::size_t page = 0; page < atlas.pages.size(); ++page) {
            // The layout holds bare file names, so the folder is put back to place the pages
            // beside their text.
            outputs[stem.parent_path() / atlas.layout.pages[page].file] = compactPng(atlas.pages[page]);
        }
        return outputs;
    };
    plan.jobs.push_back(std::move(job));
}

/// The check needs only the names of the parts, so a change of the document draws nothing again.
void planDocument(Plan& plan, const Figure& figure, const std::string& name) {
    SkeletonAtlas names;
    for (const Figure::Part& part : figure.parts) names.parts.push_back({.name = part.name});
    const auto make = [names, name, file = plan.project / name] {
        const Json document = Json::parse(readFile(file));
        // The result is dropped; the call is there for the exception it throws on a document that
        // does not fit.
        SkeletonData::read(document, names);
        // `dump` without arguments writes the JSON without line breaks or indentation.
        return Outputs{{name, document.dump()}};
    };
    // Has no ingredients, so the runner makes it each time and reads the document as it is then.
    plan.jobs.push_back({.source = name, .make = make});
}

}  // namespace

void planSkeletons(Plan& plan, const Kit& kit) {
    for (const Path& drawing : filesBelow(plan.project / "res", partsEnding)) {
        const std::string source = plan.nameOf(drawing);
        plan.problems.attempt(source, [&] {
            // Comes before any job is added: a drawing that cannot be read plans nothing.
            const Figure figure = readFigure(drawing, kit);
            const std::string stem = withoutEnding(source, partsEnding);
            for (const Resolution& resolution : resolutions) planAtlas(plan, source, figure, stem, resolution);
            planDocument(plan, figure, stem + ".json");
        });
    }
}

}  // namespace tilepop::assets
