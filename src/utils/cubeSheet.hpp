#pragma once

#include "engine/display/image.hpp"
#include "engine/render/imageSheet.hpp"
#include "utils/values.hpp"

namespace tilepop {

struct CubeImageOptions {
    std::string name;  ///< Of the frame: "s/3", "field/111".
    Number x = 0;
    Number y = 0;
    Number ax = 0.5;
    Number ay = 0.5;
    Number alpha = 1;
    Number xScale = 1;
};

/// The sheet of the cubes and the board's border, held while a level is shown.
class CubeSheet {
public:
    explicit CubeSheet(Engine& engine) : engine_{engine} {}

    void init();
    /// Images that were made from it stay whole.
    void destroy() { sheet_.reset(); }

    /// Loads the sheet if `init` has not.
    Picture frame(std::string_view name);
    /// An image at the frame's own size.
    Image& placeImage(Group& parent, const CubeImageOptions& options);

private:
    Engine& engine_;
    std::optional<ImageSheet> sheet_;
};

}  // namespace tilepop
