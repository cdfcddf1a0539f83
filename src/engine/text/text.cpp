/*
 * Turns a string into placed glyphs and draws them as textured quads. Layout happens when the text
 * is made or changed and keeps a pen position for each visible glyph, in the text's own units
 * around its centre. Drawing picks a raster size from the transform, fetches each glyph image from
 * the atlas and either snaps it to screen pixels or lets the transform place it freely. The
 * transform of the previous draw is kept to tell whether the text is moving.
 */
#include "engine/text/text.hpp"

#include "engine/render/drawList.hpp"
#include "engine/text/glyphAtlas.hpp"
#include "engine/text/lines.hpp"

#include <cmath>

namespace tilepop {
namespace {

/// Below this many pixels to the em, glyphs are placed by thirds of a pixel, or their spacing would look uneven.
constexpr float finePlacingBelow = 48;

/// The size that glyphs are rasterised at, and whether they then land on the screen pixel for pixel.
struct Raster {
    float size;
    bool snaps;
};

/// Text at rest gets glyphs of exactly its size. While it grows or shrinks it makes do with the next larger one of a
/// few sizes, which spares the atlas, and while it moves it is not snapped to pixels, which would make it jitter.
Raster rasterFor(float fontSize, const Transform& now, const Transform& before) {
    const float wanted = std::max(fontSize * std::max(now.xAxis.length(), now.yAxis.length()), 1.f);
    if (wanted > GlyphAtlas::largestSize) return {GlyphAtlas::largestSize, false};
    // The sizes are half powers of two, rounded: 16, 23, 32, 45 and so on. For 30 wanted pixels,
    // log2 is about 4.9, doubled 9.8, raised to 10 and halved 5, which gives 32.
    if (now.xAxis != before.xAxis || now.yAxis != before.yAxis) {
        return {std::round(std::exp2(std::ceil(std::log2(wanted) * 2) / 2)), false};
    }
    // Snapping ignores the axes of the transform, so it is right only for text that is neither
    // turned, mirrored nor stretched unevenly.
    const bool upright = now.xAxis.x > 0 && now.xAxis == Vec2{now.yAxis.y, 0} && now.yAxis.x == 0;
    return {std::round(wanted * 4) / 4, upright && now.origin == before.origin};
}

float shareLeftOf(TextAlign align) {
    return align == TextAlign::left ? 0 : align == TextAlign::center ? 0.5f : 1;
}

struct GlyphQuad {
    // Refers into the atlas and holds only until the next glyph is fetched, so each quad must be
    // used up before that.
    const GlyphImage& image;
    Corners corners;
};

GlyphQuad snappedQuad(GlyphAtlas& atlas, const Glyph& glyph, float size, Vec2 pen) {
    const int steps = size < finePlacingBelow ? 3 : 1;
    // At size 20, a pen at 10.4 gives 31 thirds: pixel 10 and a shift of 1/3. Rounding down keeps
    // the shift from 0 to below 1 for negative positions too: -0.4 gives pixel -1 and a shift of
    // 2/3.
    const float step = std::round(pen.x * steps);
    const Vec2 pixel{std::floor(step / steps), std::round(pen.y)};
    const GlyphImage& image = atlas.get(*glyph.face, glyph.index, size, (step - pixel.x * steps) / steps);
    return {image, cornersOf(image.box, {.origin = pixel})};
}

GlyphQuad freeQuad(GlyphAtlas& atlas, const Glyph& glyph, float size, const Transform& toScreen) {
    const GlyphImage& image = atlas.get(*glyph.face, glyph.index, size, 0);
    return {image, cornersOf(image.box, toScreen)};
}

}  // namespace

struct Text::Layout {
    struct Letter {
        Glyph glyph;
        Vec2 pen;
    };

    std::vector<Letter> letters;
    Rect box;
    // Changed by `draw` although that is const, and kept when the text is laid out anew.
    std::optional<Transform> lastDrawn;
};

Text::Text(Font& font, std::string text, const TextStyle& style)
    : font_{font}, text_{std::move(text)}, style_{style}, layout_{std::make_unique<Layout>()} {
    layOut();
}

Text::~Text() = default;

void Text::text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

std::optional<Rect> Text::extent() const {
    return layout_->box;
}

void Text::layOut() {
    const float em = style_.size;
    // Lines are measured in ems, so a width of 240 at size 24 becomes 10.
    const auto lines = setLines(font_, text_, style_.width ? std::optional{*style_.width / em} : std::nullopt);
    const float lineHeight = font_.lineHeight() * em;
    float widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width * em);

    const Vec2 size{style_.width.value_or(widest), style_.height.value_or(lineHeight * lines.size())};
    const Rect box = layout_->box = Rect::at(-size / 2, size);
    layout_->letters.clear();
    float baseline = box.top + font_.baseline() * em;
    for (const TextLine& line : lines) {
        const float left = box.left + (size.x - line.width * em) * shareLeftOf(style_.align);
        for (const auto& [glyph, offset] : line.glyphs) {
            // Blanks need no letter, as the offsets of the glyphs after them already include their
            // advance.
            if (glyph.face) layout_->letters.push_back({glyph, {left + offset * em, baseline}});
        }
        baseline += lineHeight;
        // Tested after a line is set, so the first line is kept even in a box that is too low for
        // it.
        if (baseline > box.bottom) break;
    }
}

void Text::draw(DrawList& list, const Placement& placement) const {
    const Transform& transform = placement.transform;
    // Recorded before the visibility test, so that text coming back into view is compared with its
    // last frame. On the first draw the transform is compared with itself, which counts as rest.
    const Transform before = std::exchange(layout_->lastDrawn, transform).value_or(transform);
    const Rect& box = layout_->box;
    // Glyphs may reach beyond the box, so an em is added on each side before the text is skipped
    // as out of view.
    const Vec2 overhang{style_.size, style_.size};
    if (!list.shows(transform.apply(Rect::at(box.corner() - overhang, box.size() + overhang * 2)))) return;

    const Raster raster = rasterFor(style_.size, transform, before);
    const float unitsPerPixel = style_.size / raster.size;
    // The gradient spans the whole box, not each line; parts of a glyph outside it take the colour
    // of the nearer edge.
    const auto colorAt = [&](float y) {
        return tilepop::blend(fill.top, fill.bottom, std::clamp((y - box.top) / box.height(), 0.f, 1.f));
    };
    for (const auto& [glyph, pen] : layout_->letters) {
        const Transform toScreen = transform * Transform{{unitsPerPixel, 0}, {0, unitsPerPixel}, pen};
        const auto [image, corners] = raster.snaps ? snappedQuad(font_.atlas(), glyph, raster.size, toScreen.origin)
                                                   : freeQuad(font_.atlas(), glyph, raster.size, toScreen);
        if (!image.texture) continue;
        const Fill part{colorAt(pen.y + image.box.top * unitsPerPixel),
                        colorAt(pen.y + image.box.bottom * unitsPerPixel)};
        list.addQuad(image.texture, blend, corners, image.uv, part, placement.alpha);
    }
}

// A line feed ends the measuring, since only the first line counts. There is one even for empty
// text.
float measureText(Font& font, std::string_view line, float size) {
    return setLines(font, line).front().width * size;
}

}  // namespace tilepop
