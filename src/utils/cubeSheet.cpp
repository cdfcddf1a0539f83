/*
 * Loads the cube sheet on first use and builds images from its frames; a missing frame is
 * reported, and `placeImage` still returns an image for it.
 */
#include "utils/cubeSheet.hpp"

#include "engine/engine.hpp"

namespace tilepop {

void CubeSheet::init() {
    // A second call replaces the sheet that is held.
    sheet_.emplace(engine_, "res/gameplay/cubes/cubes.png");
}

Picture CubeSheet::frame(std::string_view name) {
    if (!sheet_) init();
    Picture picture = sheet_->frame(name);
    if (!picture) engine_.diagnostics.reportMissing("image", name);
    return picture;
}

Image& CubeSheet::placeImage(Group& parent, const CubeImageOptions& options) {
    auto& image = parent.add<Image>(frame(options.name));
    image.position({options.x, options.y});
    image.anchor = {options.ax, options.ay};
    image.alpha = options.alpha;
    image.xScale = options.xScale;
    return image;
}

}  // namespace tilepop
