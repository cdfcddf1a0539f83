/*
 * Builds nodes under a parent, and gives each back so that the caller can go on with it. Most
 * builders add their node and pass it through `place`, which applies the shared options; `text`
 * leaves its work to the `Ui`. The 3x1 and 3x3 images turn their options into a grid of lines for
 * `imageNxN`, whose mesh comes from `slices`. Buttons get their first state after they are placed,
 * so what a state handler sets then wins over the options.
 */
#include "utils/vo.hpp"

#include "utils/upgrade.hpp"

#include <cmath>

namespace tilepop {
namespace {

// Applies the options shared by the builders to a node that is already in its parent.
template <class T>
T& place(T& node, const VoOptions& options) {
    // `z` counts from 1 and the index from 0, so 3 becomes 2. A `z` of 0 is taken as 1, since the
    // unsigned subtraction would otherwise wrap round to a huge index.
    if (options.z && node.parent()) node.parent()->insert(node, std::max<std::size_t>(*options.z, 1) - 1);
    node.visible = !options.hide;
    node.alpha = options.alpha;
    node.position(options.pos);
    node.scale(options.scale.x, options.scale.y);
    node.rotation = options.rotation;
    node.anchor = options.align.value_or(node.anchor);
    node.id = options.id;
    // Shapes take a fill and a blend; for the other nodes, `align` decides whether the anchor
    // applies to their children.
    if constexpr (std::derived_from<T, Shape>) {
        node.fill = options.fill;
        node.blend = options.blend;
    } else {
        node.anchorChildren = options.align.has_value();
    }
    return node;
}

// Makes a vertex for each crossing of the lines, row by row, and two triangles for each cell. An
// axis uses as many lines as the shorter of its two lists has. Indices have 16 bits, so a grid may
// have at most 65536 crossings.
MeshGeometry slices(const SliceGrid& grid) {
    MeshGeometry mesh;
    const std::size_t columns = std::min(grid.x.size(), grid.u.size());
    const std::size_t rows = std::min(grid.y.size(), grid.v.size());
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t column = 0; column < columns; ++column) {
            mesh.vertices.emplace_back(grid.x[column], grid.y[row]);
            mesh.uvs.emplace_back(grid.u[column], grid.v[row]);
            if (row == 0 || column == 0) continue;

            // A cell is added at its bottom right corner, when its four vertices exist. With 4
            // columns, row 1 and column 1 give `bottomRight` 5 and `topRight` 1, so the triangles
            // are 0, 1, 4 and 1, 4, 5.
            const std::size_t bottomRight = row * columns + column;
            const std::size_t topRight = bottomRight - columns;
            for (const auto corner :
                 {topRight - 1, topRight, bottomRight - 1, topRight, bottomRight - 1, bottomRight}) {
                mesh.indices.push_back(static_cast<std::uint16_t>(corner));
            }
        }
    }
    return mesh;
}

// The picture's lines: a side of 0.25 gives 0, 0.25, 0.75 and 1.
std::vector<Number> capShares(float side) {
    return {0, side, 1 - side, 1};
}

// The lines on the page: a cap of 25 and a length of 200 give 0, 25, 175 and 200. The length must
// be at least twice the cap for the lines to stay in order.
std::vector<Number> capLines(float cap, float length) {
    return {0, cap, length - cap, length};
}

// Sets both values outright, so one look leaves nothing of the look before it.
VoButtonCallback look(float scale, float alpha) {
    return [scale, alpha](VoButton& button) {
        button.scale(scale);
        button.alpha = alpha;
    };
}

}  // namespace

Group& Vo::list(Group& parent, const VoOptions& options) const {
    return place(parent.add(), options);
}

VoGroup& Vo::group(Group& parent, const VoOptions& options) const {
    return place(parent.add<VoGroup>(), options);
}

Image& Vo::image(Group& parent, const VoOptions& options) const {
    return place(ui_.atx.rect(parent, options.image, options.size), options);
}

// The options are a copy, so the default picture does not reach the caller's.
Image& Vo::irect(Group& parent, VoOptions options) const {
    if (options.image.empty()) options.image = "res/nil.png";
    return image(parent, options);
}

Vec2 Vo::sourceSize(const VoOptions& options) const {
    return options.size ? *options.size : ui_.atx.size(options.image);
}

// The ends keep their source width and the middle takes the rest. A source 100 wide with a side of
// 0.25, stretched to 200, has ends of 25 and a middle of 150.
Mesh& Vo::image3x1(Group& parent, const VoOptions& options) const {
    const Vec2 source = sourceSize(options);
    return imageNxN(parent, options,
                    {.u = capShares(options.side),
                     .v = {0, 1},
                     .x = capLines(options.side * source.x, options.width),
                     .y = {0, options.height.value_or(source.y)}});
}

Mesh& Vo::image3x3(Group& parent, const VoOptions& options) const {
    const Vec2 source = sourceSize(options);
    const float sideY = options.sideY.value_or(options.side);
    return imageNxN(parent, options,
                    {.u = capShares(options.side),
                     .v = capShares(sideY),
                     .x = capLines(options.side * source.x, options.width),
                     .y = capLines(sideY * source.y, options.height.value_or(source.y))});
}

Mesh& Vo::imageNxN(Group& parent, const VoOptions& options, const SliceGrid& grid) const {
    return place(parent.add<Mesh>(slices(grid), ui_.atx.fill(options.image)), options);
}

Mesh& Vo::pie(Group& parent, const VoOptions& options, const PieShape& shape) const {
    MeshGeometry strip;
    // At least one sector, as the step is divided by this number.
    const int sectors = std::max(shape.sectors, 1);
    // One step more than there are sectors, to close the last one: 4 sectors give 5 pairs of
    // vertices, inner before outer.
    for (int step = 0; step <= sectors; ++step) {
        const float angle = mix(shape.from, shape.to, static_cast<float>(step) / sectors) * radiansPerDegree;
        // With y growing downwards, 0 degrees gives (0, -1), straight up, and 90 gives (1, 0), to
        // the right.
        const Vec2 outwards{std::sin(angle), -std::cos(angle)};
        strip.vertices.push_back(outwards * (shape.r - shape.w / 2));
        strip.vertices.push_back(outwards * (shape.r + shape.w / 2));
    }
    return place(parent.add<Mesh>(std::move(strip)), options);
}

Rectangle& Vo::rect(Group& parent, const VoOptions& options) const {
    return place(parent.add<Rectangle>(options.size.value_or(Vec2{})), options);
}

TextGroup& Vo::text(Group& parent, const TextOptions& options) const {
    if (options.text.str().find('\n') != std::string::npos) return ui_.createMultiText(parent, options);
    return ui_.createText(parent, options);
}

VoButton& Vo::button(Group& parent, const VoOptions& options, VoButtonHandlers handlers) const {
    auto& made = place(parent.add<VoButton>(ui_.engine.input, std::move(handlers)), options);
    // A new button has no state yet, so this calls the `enable` or `disable` handler even for the
    // default.
    made.enabled(options.enabled);
    return made;
}

VoButton& Vo::fxbutton(Group& parent, const VoOptions& options, VoButtonHandlers handlers) const {
    // The looks must be in place before `button` runs, because it calls one of them at once.
    handlers.enable = look(1, 1);
    handlers.disable = look(1, 0.5f);
    handlers.select = look(0.99f, 1);
    return button(parent, options, std::move(handlers));
}

}  // namespace tilepop
