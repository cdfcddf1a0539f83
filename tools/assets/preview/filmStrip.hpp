#pragma once

#include "assets/image/image.hpp"
#include "assets/pipeline/job.hpp"

namespace tilepop::assets {

struct StripOptions {
    /// All of them when empty.
    std::vector<std::string> animations;
    /// Each animation is shown in each; without a skin when empty.
    std::vector<std::string> skins;
    int frames = 8;
    /// Rows are drawn to fill this width, at no more than twice their size in the game.
    int width = 1600;
};

/// A row of frames for each animation of the skeleton with that document, posed by the game's own runtime. A cross
/// marks the origin.
Image filmStrip(const Plan& plan, const Path& document, const StripOptions& options);

}  // namespace tilepop::assets
