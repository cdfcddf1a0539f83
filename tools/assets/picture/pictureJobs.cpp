/*
 * Decides for each picture whether it goes into a sheet or into files of its own, and adds the
 * jobs. The groups must be read first, as they claim pictures; then clashes of keys are reported,
 * and last come the jobs. Nothing is rendered here, only when a job's `make` runs.
 */
#include "assets/picture/pictureJobs.hpp"

#include "assets/image/encoding.hpp"
#include "assets/picture/sheet.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace tilepop::assets {
namespace {

constexpr const char* sheetList = "res/sheets.json";

void planLoose(Plan& plan, const Picture& picture) {
    for (const Resolution& resolution : resolutions) {
        const std::string file = picture.path.string() + resolution.suffix + (picture.isJpeg ? ".jpg" : ".png");
        // Captures by value, because the job runs after the local pictures are gone.
        const auto make = [=] {
            const Image image = picture.render(resolution.factor);
            return Outputs{{file, picture.isJpeg ? jpeg(image) : compactPng(image)}};
        };
        // The file's name is an ingredient since the outputs contain it: the same drawing under
        // two names must not share an entry. Its suffix also tells the resolutions apart.
        std::vector<std::string> ingredients{imageRecipe, file, picture.svg};
        // Only JPEGs depend on this recipe, so raising its revision leaves the cached PNGs valid.
        if (picture.isJpeg) ingredients.emplace_back(jpegRecipe);
        plan.jobs.push_back({.source = picture.source, .ingredients = std::move(ingredients), .make = make});
    }
}

/// The game looks for a frame before it looks for a file, so a frame hides every other picture of its key.
void reportHidden(Problems& problems, const std::vector<SheetGroup>& groups, const std::vector<Picture>& loose) {
    std::map<std::string, std::string> frameSources;
    const auto check = [&](const Picture& picture) {
        const auto frame = frameSources.find(picture.key());
        if (frame == frameSources.end()) return;
        problems.report(picture.source, fmt::format("\"{}\" is already a frame, from {}", frame->first, frame->second));
    };
    for (const SheetGroup& group : groups) {
        for (const Picture& picture : group.pictures) {
            // The check comes before the insertion, or each picture would clash with itself. Loose
            // pictures are compared with frames but not with each other.
            check(picture);
            frameSources.emplace(picture.key(), picture.source);
        }
    }
    std::ranges::for_each(loose, check);
}

}  // namespace

void planPictures(Plan& plan, const Kit& kit) {
    std::vector<SheetGroup> groups;
    // If the list is broken, `groups` stays empty and every picture is planned as loose.
    plan.problems.attempt(sheetList, [&] { groups = readSheetGroups(plan.project / sheetList); });

    std::vector<Picture> loose;
    for (Picture& picture : readPictures(plan, kit, filesBelow(plan.project / "res", ".svg"))) {
        // The first group that takes the picture gets it, so the order of the list matters when
        // two groups name the same folder.
        const auto group = std::ranges::find_if(groups, [&](const SheetGroup& each) { return each.takes(picture); });
        (group == groups.end() ? loose : group->pictures).push_back(std::move(picture));
    }
    reportHidden(plan.problems, groups, loose);
    for (const SheetGroup& group : groups) planSheets(plan, group);
    for (const Picture& picture : loose) planLoose(plan, picture);
}

}  // namespace tilepop::assets
