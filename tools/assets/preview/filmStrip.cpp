/*
 * Renders the animations of a skeleton as rows of still frames. The drawing is cut into an atlas
 * in memory and the skeleton is built from it and the document. For each pair of animation and
 * skin, `shoot` poses the skeleton at even steps of time and keeps the quads, then `addRow` picks
 * one zoom for the row and `develop` paints each frame. Taking all the frames first is what lets a
 * row share one area and zoom, so that movement can be compared between them.
 */
#include "assets/preview/filmStrip.hpp"

#include "assets/picture/picture.hpp"
#include "assets/preview/gallery.hpp"
#include "assets/preview/quadPainter.hpp"
#include "assets/skeleton/atlas.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tilepop::assets {
namespace {

constexpr Resolution sharpest = resolutions[1];
constexpr float tallestRow = 420;
/// The least that a frame shows, in content units.
constexpr Rect aroundOrigin{-8, -8, 8, 8};

struct Frame {
    float time;
    // A copy, because the same skeleton is posed again for the next frame.
    std::vector<Skeleton::Quad> quads;
};

/// The frames of one animation, and the area that holds them all.
struct Take {
    std::vector<Frame> frames;
    Rect area = aroundOrigin;
};

Take shoot(Skeleton& skeleton, const SkeletonAnimation& animation, int frames) {
    Take take;
    // An animation without duration gets a single frame. Otherwise the first frame is at 0 and the
    // last at the full duration: 8 frames of 1.4 seconds lie 0.2 apart. A single frame is taken at
    // 0, where the divisor is kept at 1.
    for (int frame = 0; frame < (animation.duration > 0 ? frames : 1); ++frame) {
        const float time = animation.duration * frame / std::max(1, frames - 1);
        // Starts afresh, or what the previous frame or animation moved would remain wherever this
        // one sets nothing. The world transforms must follow the pose, before quads and bounds are
        // read.
        skeleton.setToSetupPose();
        animation.apply(time, skeleton.pose());
        skeleton.updateWorldTransform();
        take.frames.push_back({time, {skeleton.quads().begin(), skeleton.quads().end()}});
        // The area starts as `aroundOrigin` and only grows, so it is never empty and the origin
        // stays in view.
        take.area = take.area.united(skeleton.bounds().value_or(aroundOrigin));
    }
    return take;
}

void markOrigin(cairo_t* context, float zoom) {
    const double arm = 5 / zoom;
    cairo_move_to(context, -arm, 0);
    cairo_line_to(context, arm, 0);
    cairo_move_to(context, 0, -arm);
    cairo_line_to(context, 0, arm);
    cairo_set_source_rgba(context, 0, 1, 1, 0.7);
    cairo_set_line_width(context, 1 / zoom);
    cairo_stroke(context);
}

Image develop(const Frame& frame, const Rect& area, float zoom, std::vector<Image>& pages) {
    // The cast rounds down, and the extra pixel makes room for the remaining fraction.
    Image image{static_cast<int>(area.width() * zoom) + 1, static_cast<int>(area.height() * zoom) + 1};
    const CairoContext context = image.context();
    Gallery::paintBacking(context.get());  // Blend modes need something to blend with.
    // Cairo applies the later transform to the points first: they are moved so that the area's
    // corner is at 0, 0, then scaled.
    cairo_scale(context.get(), zoom, zoom);
    cairo_translate(context.get(), -area.left, -area.top);
    for (const Skeleton::Quad& quad : frame.quads) paintQuad(context.get(), quad, pages[quad.page]);
    markOrigin(context.get(), zoom);
    return image;
}

void addRow(Gallery& gallery, const Take& take, const std::string& title, float cell, std::vector<Image>& pages) {
    // With a cell of 191 and an area of 382 by 100, this is min(0.5, 4.2, 2) = 0.5.
    const float zoom = std::min({cell / take.area.width(), tallestRow / take.area.height(), 2.f});
    gallery.addHeading(fmt::format("{}, x {:.0f} to {:.0f}, y {:.0f} to {:.0f}", title, take.area.left, take.area.right,
                                   take.area.top, take.area.bottom));
    for (const Frame& frame : take.frames) {
        gallery.add(develop(frame, take.area, zoom, pages), fmt::format("{:.2f}", frame.time));
    }
}

std::vector<SkeletonAnimation> chosenAnimations(const SkeletonData& data, const std::vector<std::string>& names) {
    // A skeleton without animations is shown through an empty one, so that it still gets a row.
    if (names.empty()) return data.animations.empty() ? std::vector{SkeletonAnimation{}} : data.animations;
    std::vector<SkeletonAnimation> chosen;
    for (const std::string& name : names) {
        const SkeletonAnimation* animation = data.findAnimation(name);
        if (!animation) throw std::runtime_error{fmt::format("the skeleton has no animation \"{}\"", name)};
        chosen.push_back(*animation);
    }
    return chosen;
}

}  // namespace

Image filmStrip(const Plan& plan, const Path& document, const StripOptions& options) {
    const Figure figure = readFigure(withoutEnding(document.string(), ".json") + std::string{partsEnding}, Kit{plan});
    Atlas atlas = makeAtlas(figure, document.stem(), sharpest);
    Skeleton skeleton{std::make_shared<const SkeletonData>(
        SkeletonData::read(Json::parse(readFile(document)), SkeletonAtlas::parse(atlas.text()), figure.density))};
    // Stops the strip with an error at the first problem that the skeleton reports.
    skeleton.onProblem = [](const std::string& message) { throw std::runtime_error{message}; };

    Gallery gallery{options.width};
    // Leaves room for the gap of each frame and the extra pixel of `develop`: 1600 / 8 - 8 - 1 =
    // 191, and 8 frames of 191 + 1 + 8 fill 1600 exactly. The lower bound keeps the cell positive
    // when there are very many frames.
    const float cell = std::max(options.width / options.frames - Gallery::gap - 1, Gallery::gap);
    for (const SkeletonAnimation& animation : chosenAnimations(skeleton.data(), options.animations)) {
        // No skins means one pass with an empty name, which the title leaves out.
        for (const std::string& skin : options.skins.empty() ? std::vector{std::string{}} : options.skins) {
            skeleton.setSkin(skin);
            const std::string title = skin.empty() ? animation.name : animation.name + " as " + skin;
            addRow(gallery, shoot(skeleton, animation, options.frames), title, cell, atlas.pages);
        }
    }
    return gallery.draw();
}

}  // namespace tilepop::assets
