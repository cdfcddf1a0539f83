#pragma once

#include "engine/display/mesh.hpp"
#include "engine/display/rectangle.hpp"
#include "utils/ui.hpp"
#include "utils/vo/voButton.hpp"
#include "utils/vo/voGroup.hpp"

namespace tilepop {

/// The colour 0xAARRGGBB; `alpha` takes the place of its top byte.
constexpr Color rgba(std::uint32_t code, std::optional<float> alpha = {}) {
    const auto channel = [code](int shift) { return static_cast<float>((code >> shift) & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha.value_or(channel(24))};
}

/// The colour 0xRRGGBB.
constexpr Color rgb(std::uint32_t code) {
    return rgba(code, 1);
}

/// The lines of a sliced image: at the shares `u` and `v` of the picture, and at the positions `x` and `y`.
struct SliceGrid {
    std::vector<Number> u;
    std::vector<Number> v;
    std::vector<Number> x;
    std::vector<Number> y;
};

/// The options of every builder of `Vo`; each reads those that apply to it.
struct VoOptions {
    std::string image;
    Vec2 pos;
    /// Of an image or a rectangle; for a sliced image, of its source. By default the picture's own.
    std::optional<Vec2> size;
    Number width = 0;  ///< What a sliced image is stretched to.
    std::optional<Number> height;
    /// The share of a sliced image's source that is kept at each end; `sideY` is by default the same.
    Number side = 0.33;
    std::optional<Number> sideY;
    /// With it, a group is anchored by the box around its children.
    std::optional<Vec2> align;
    Vec2 scale{1, 1};
    Number rotation = 0;
    Number alpha = 1;
    Fill fill;
    Blend blend = Blend::normal;
    bool hide = false;
    bool enabled = true;           ///< Of a button.
    std::optional<std::size_t> z;  ///< Its place among its siblings, from 1 at the bottom.
    std::string id;
};

/// A segment of a ring. Angles are degrees, clockwise from straight up.
struct PieShape {
    Number r = 0;  ///< The radius of its middle line.
    Number w = 0;
    int sectors = 1;
    Number from = 0;
    Number to = 360;
};

/// The second toolkit: small uniform pieces that nest, for pages made of rows and panels. It holds nothing of its own,
/// so a page simply keeps one: `Vo vo{ui}`.
class Vo {
public:
    explicit Vo(Ui& ui) : ui_{ui} {}

    /// A group that time does not reach.
    Group& list(Group& parent, const VoOptions& options = {}) const;
    VoGroup& group(Group& parent, const VoOptions& options = {}) const;

    Image& image(Group& parent, const VoOptions& options) const;
    /// An image that is by default transparent.
    Image& irect(Group& parent, VoOptions options) const;
    Mesh& image3x1(Group& parent, const VoOptions& options) const;
    Mesh& image3x3(Group& parent, const VoOptions& options) const;
    Mesh& imageNxN(Group& parent, const VoOptions& options, const SliceGrid& grid) const;
    Mesh& pie(Group& parent, const VoOptions& options, const PieShape& shape) const;
    Rectangle& rect(Group& parent, const VoOptions& options) const;

    /// A `MultiLabel` when the text has a line feed, else a `Label`.
    TextGroup& text(Group& parent, const TextOptions& options) const;

    VoButton& button(Group& parent, const VoOptions& options, VoButtonHandlers handlers = {}) const;
    /// A button that shrinks a little while pressed and fades while disabled. These looks take the place of any
    /// `enable`, `disable` and `select` among the handlers.
    VoButton& fxbutton(Group& parent, const VoOptions& options, VoButtonHandlers handlers = {}) const;

private:
    Vec2 sourceSize(const VoOptions& options) const;

    Ui& ui_;
};

}  // namespace tilepop
