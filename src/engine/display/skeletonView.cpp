/*
 * Loads a skeleton with the pictures of its atlas and shows it in the display tree. Both extent
 * and draw go through posed, which brings the pose up to date before anything is read from it. A
 * failed load ends in an empty figure, so a view can be built from the result in either case.
 */
#include "engine/display/skeletonView.hpp"

#include "engine/engine.hpp"
#include "engine/render/drawList.hpp"

namespace tilepop {
namespace {

std::string readPackaged(const Files& files, const std::string& path) {
    auto text = files.read(Folder::resources, path);
    // Thrown as a SkeletonError so that load handles an absent file just like a damaged one.
    if (!text) throw SkeletonError{path + " does not exist"};
    return std::move(*text);
}

SkeletonData readData(const Files& files, const std::string& atlasPath, const std::string& documentPath, float scale) {
    const auto document = JsonDocument::parse(readPackaged(files, documentPath));
    if (!document) throw SkeletonError{"not JSON"};
    return SkeletonData::read(*document, SkeletonAtlas::parse(readPackaged(files, atlasPath)), scale);
}

}  // namespace

SkeletonAsset SkeletonAsset::load(Engine& engine, const std::string& folder, const std::string& atlasFile,
                                  const std::string& documentFile, float scale) {
    SkeletonAsset asset{.path = folder + documentFile};
    try {
        asset.data = std::make_shared<SkeletonData>(readData(engine.files, folder + atlasFile, asset.path, scale));
    } catch (const SkeletonError& error) {
        engine.diagnostics.error(asset.path + ": " + error.what());
        engine.diagnostics.reportMissing("skeleton", asset.path);
        // An empty list of slots stands in for the figure, so asset.data is never null from here
        // on.
        asset.data = std::make_shared<SkeletonData>(SkeletonData::read(*JsonDocument::parse(R"({"slots": []})"), {}));
    }
    for (const auto& page : asset.data->atlas.pages) {
        // Pictures are added in the order of the atlas pages, because draw uses a quad's page
        // number as an index into them.
        asset.pages.push_back(engine.pictures.loadFile(Folder::resources, folder + page.file));
    }
    return asset;
}

SkeletonView::SkeletonView(Engine& engine, SkeletonAsset asset)
    : skeleton{asset.data}, state{asset.data}, asset_{std::move(asset)} {
    const auto reportAs = [this, &engine](const char* kind) {
        return [this, &engine, kind](const std::string& message) {
            // Going through reportMissing means that a problem met again at each new pose is
            // printed just once.
            engine.diagnostics.reportMissing(kind, asset_.path + ": " + message);
        };
    };
    skeleton.onProblem = reportAs("skin");
    state.onProblem = reportAs("animation");
}

const Skeleton& SkeletonView::posed() const {
    // The animations set the pose first; world transforms updated before that would belong to the
    // previous one.
    state.apply(skeleton);
    skeleton.updateWorldTransform();
    return skeleton;
}

std::optional<Rect> SkeletonView::extent() const {
    return posed().bounds();
}

void SkeletonView::draw(DrawList& list, const Placement& placement) const {
    const auto place = [&placement](Vec2 corner) { return placement.transform.apply(corner); };
    for (const Skeleton::Quad& quad : posed().quads()) {
        const Picture& page = asset_.pages[quad.page];
        // A page that did not load loses only its own quads; the rest of the figure is still
        // drawn.
        if (!page) continue;
        // The skeleton names its corners clockwise from the top left, while the quad is passed on
        // with bottom left second, so the two are reordered here.
        const auto& [topLeft, topRight, bottomRight, bottomLeft] = quad.corners;
        const Corners corners{place(topLeft), place(bottomLeft), place(bottomRight), place(topRight)};
        list.addQuad(page.texture, quad.blend, corners, quad.uv, quad.color * tint, placement.alpha);
    }
}

}  // namespace tilepop
