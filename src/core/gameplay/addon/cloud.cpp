/*
 * Puts a cloud into the group of its colour, draws it as a tile that joins up with the clouds
 * around it, and fades it out when the group calls lift. The tile is chosen on game start from the
 * neighbouring add-ons, so these must be in place by then.
 */
#include "core/gameplay/addon/cloud.hpp"

#include "core/gameplay/addon/cloudGroup.hpp"
#include "core/gameplay/pieceArt.hpp"

namespace tilepop {
namespace {

/// The sides on which the cloud goes on.
enum Sides : unsigned { left = 1, right = 2, above = 4, below = 8 };

struct Tile {
    unsigned sides;
    std::string_view name;
    Vec2 doubleSize;
    Vec2 anchor;
};

constexpr Tile middleTile{left | right | above | below, "cc", {156, 156}, {0.5f, 0.5f}};
constexpr Tile edgeTiles[]{
    {left | above, "rb", {154, 154}, {0, 0}},
    {right | above, "lb", {154, 154}, {1, 0}},
    {left | right | above, "cb", {156, 154}, {0.5f, 0}},
    {left | below, "rt", {153, 190}, {0, 1}},
    {right | below, "lt", {154, 190}, {1, 1}},
    {left | right | below, "ct", {156, 190}, {0.5f, 1}},
    {left | above | below, "rc", {154, 156}, {0, 0.5f}},
    {right | above | below, "lc", {154, 156}, {1, 0.5f}},
};

// The bit doubles with each neighbour, so neighbours() must give left, right, above and below in
// this order, with null for a missing one. Clouds at the left and below make 1 + 8 = 9, the tile
// "rt". A sum without a row, such as 0 for a lone cloud, gets the middle tile.
const Tile& tileFor(const Cell& cell) {
    unsigned sides = 0;
    unsigned side = left;
    for (const Cell* neighbour : cell.neighbours()) {
        if (neighbour && neighbour->addon_is_a("cloud")) sides |= side;
        side <<= 1;
    }
    for (const Tile& tile : edgeTiles) {
        if (tile.sides == sides) return tile;
    }
    return middleTile;
}

}  // namespace

void Cloud::setParams(const Params& params) {
    if (params.numbers.empty()) return;
    CloudGroup::ofColor(board(), std::clamp(params.get(1), 1, colorCount)).insert(*this, params.get(2));
}

void Cloud::onGameStart() {
    if (GameObject* piece = node().go()) piece->visible = false;
    drawTile();
}

void Cloud::drawTile() {
    const Tile& tile = tileFor(node());
    Image& image = ui().placeImage(*this, {.url = fmt::format("res/gameplay/addons/cloud/{}.png", tile.name)});
    image.size = tile.doubleSize / 2;
    image.anchor = tile.anchor;
    // Brings the anchored side of the picture to the same side of the cell: anchor {1, 0} lies
    // half a pitch right and half a pitch up from the centre.
    image.position((tile.anchor - Vec2{0.5f, 0.5f}) * cellPitch);
}

void Cloud::lift() {
    if (GameObject* piece = node().go()) {
        piece->visible = true;
        piece->alpha = 0;
        tweens().run(*piece, [piece](float share) { piece->alpha = share; }, {.time = 200ms, .delay = 600ms});
    }
    tweens().to(*this, {.alpha = 0}, {.time = 250ms, .delay = 700ms, .easing = Easing::inQuad});
    // The wait ends with the cloud's fade, 700 + 250 ms; the piece is fully back at 800. The cell
    // is captured, not the cloud, which this call removes.
    gate().blockFor(950ms, [&cell = node()] { cell.destroyAddonByName("cloud"); });
}

}  // namespace tilepop
