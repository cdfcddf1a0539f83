/*
 * Spreads a group's pictures over its sheets and plans the files of each. `split` deals the
 * pictures out, and `planSheet` packs each run once, at scale 1. That one packing serves the
 * descriptor and the image of every resolution, so positions only differ by the factor. The list
 * of pictures, the sizes, the packing and the rendered frames all go by the same index and must
 * keep the same order.
 */
#include "assets/picture/sheet.hpp"

#include "assets/image/encoding.hpp"
#include "assets/image/packing.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tilepop::assets {
namespace {

using nlohmann::json;
using Pictures = std::vector<Picture>;

/// Cuts the list into `count` runs of about equal area. Neighbours by name are often drawn together, and so stay on
/// one texture.
std::vector<Pictures> split(const Pictures& pictures, std::size_t count) {
    double total = 0;
    for (const Picture& picture : pictures) total += picture.width * picture.height;
    std::vector<Pictures> runs(count);
    double before = 0;
    for (const Picture& picture : pictures) {
        const double area = picture.width * picture.height;
        // The middle of a picture's area chooses its run. Two pictures of area 100 in two runs
        // have middles 50 and 150 of 200, which give 0.5 and 1.5, so runs 0 and 1. A middle lies
        // below the total, which keeps the index below `count`. A run can stay empty: a single
        // picture in two runs lands in the second.
        runs.at(static_cast<std::size_t>((before + area / 2) / total * count)).push_back(picture);
        before += area;
    }
    return runs;
}

std::string describe(const Pictures& pictures, const Packing& packing, bool bareNames) {
    json frames = json::array();
    json frameIndex = json::object();
    for (const Picture& picture : pictures) {
        // Before the push, the number of frames is the index of this picture.
        const PixelRect& frame = packing.frames[frames.size()];
        frames.push_back({{"x", frame.x}, {"y", frame.y}, {"width", frame.width}, {"height", frame.height}});
        // After the push the number is one higher, so the index in the descriptor starts at 1.
        frameIndex[bareNames ? picture.path.filename().string() : picture.key()] = frames.size();
    }
    const json sheet{
        {"frames", frames}, {"sheetContentWidth", packing.page.width}, {"sheetContentHeight", packing.page.height}};
    return json{{"sheet", sheet}, {"frameIndex", frameIndex}}.dump();
}

Image drawSheet(const Pictures& pictures, const Packing& packing, int factor) {
    std::vector<Image> frames;
    for (const Picture& picture : pictures) {
        try {
            frames.push_back(picture.render(factor));
        } catch (const std::exception& error) {
            // The job is blamed on the sheet, so the message has to name the drawing that failed.
            throw std::runtime_error{picture.source + ": " + error.what()};
        }
    }
    return compose(packing, frames, factor);
}

void planSheet(Plan& plan, const std::string& sheet, const Pictures& pictures, bool bareNames) {
    std::vector<PixelSize> sizes;
    for (const Picture& picture : pictures) sizes.push_back(picture.size());
    const Packing packing = pack(sizes);
    const std::string descriptor = describe(pictures, packing, bareNames);
    // Has no ingredients, as the text is already made and only needs to be handed over.
    plan.jobs.push_back({.source = sheet, .make = [=] { return Outputs{{sheet + ".json", descriptor}}; }});

    for (const Resolution& resolution : resolutions) {
        const std::string file = sheet + resolution.suffix + ".png";
        // The descriptor stands for the layout: when a frame moves or gets another name, its text
        // changes, and the image is made again.
        Job job{.source = sheet, .ingredients = {imageRecipe, file, descriptor}};
        for (const Picture& picture : pictures) job.ingredients.push_back(picture.svg);
        job.make = [=] { return Outputs{{file, compactPng(drawSheet(pictures, packing, resolution.factor))}}; };
        plan.jobs.push_back(std::move(job));
    }
}

}  // namespace

bool SheetGroup::takes(const Picture& picture) const {
    // The folder must match exactly: "res/menu" does not take "res/menu/window/a0". JPEGs stay out
    // of sheets.
    return !picture.isJpeg && std::ranges::count(folders, picture.path.parent_path().string()) > 0;
}

std::vector<SheetGroup> readSheetGroups(const Path& sheetList) {
    const json list = json::parse(readFile(sheetList));
    std::vector<SheetGroup> groups;
    for (const json& group : list.at("groups")) {
        groups.push_back({
            .sheets = group.at("sheets"),
            .folders = group.at("folders"),
            .bareNames = group.value("bareNames", false),
        });
        // Without a sheet, `split` would have no run to put a picture in.
        if (groups.back().sheets.empty()) throw std::runtime_error{"a group needs at least one sheet"};
    }
    return groups;
}

void planSheets(Plan& plan, const SheetGroup& group) {
    const std::vector<Pictures> runs = split(group.pictures, group.sheets.size());
    for (std::size_t index = 0; index < runs.size(); ++index) {
        const std::string& sheet = group.sheets[index];
        // Each sheet has its own attempt, so one that cannot be planned does not stop the rest of
        // the group.
        plan.problems.attempt(sheet, [&] { planSheet(plan, sheet, runs[index], group.bareNames); });
    }
}

}  // namespace tilepop::assets
