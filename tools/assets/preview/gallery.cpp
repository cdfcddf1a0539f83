/*
 * Places images from left to right in rows and paints them with their labels on one page. `add`
 * fixes the position of each image at once and keeps track of the extent used; `draw` sizes the
 * page from that extent, so it belongs after the last `add`.
 */
#include "assets/preview/gallery.hpp"

#include <algorithm>

namespace tilepop::assets {
namespace {

constexpr int labelHeight = 16;
constexpr int fontSize = 12;

// Measuring and drawing must share this font, or labels would run into their neighbours.
void useLabelFont(cairo_t* context) {
    cairo_select_font_face(context, "PT Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, fontSize);
}

int widthOf(const std::string& label) {
    // Text can only be measured with a context, so a tiny image lends one.
    Image scratch{1, 1};
    const CairoContext context = scratch.context();
    useLabelFont(context.get());
    cairo_text_extents_t extents;
    cairo_text_extents(context.get(), label.c_str(), &extents);
    return static_cast<int>(extents.x_advance);
}

}  // namespace

void Gallery::add(Image image, std::string label) {
    const int width = std::max(image.width(), widthOf(label)) + gap;
    // At the start of a row `y_` already equals the used height, so an image wider than the
    // gallery leaves no empty row; it widens the page instead.
    if (x_ + width > width_) endRow();
    used_.width = std::max(used_.width, x_ + width);
    used_.height = std::max(used_.height, y_ + labelHeight + image.height() + gap);
    // A first image of 100 by 50 under a short label lies at 8, 24, uses 108 by 74, and the next
    // one starts from 108.
    exhibits_.push_back({std::move(image), std::move(label), x_ + gap, y_ + labelHeight + gap});
    x_ += width;
}

void Gallery::addHeading(std::string text) {
    endRow();
    add({}, std::move(text));
    // Takes back the gap below the empty image, so that the row moves up to its heading.
    used_.height -= gap;
    endRow();
}

void Gallery::paintBacking(cairo_t* context) {
    cairo_set_source_rgb(context, 0.49, 0.47, 0.54);
    cairo_paint(context);
}

void Gallery::endRow() {
    x_ = 0;
    y_ = used_.height;
}

Image Gallery::draw() {
    Image page{used_.width + gap, used_.height + gap};
    const CairoContext owner = page.context();
    cairo_t* context = owner.get();
    useLabelFont(context);
    cairo_set_source_rgb(context, 0.42, 0.40, 0.47);
    cairo_paint(context);
    for (Exhibit& exhibit : exhibits_) {
        cairo_rectangle(context, exhibit.x, exhibit.y, exhibit.image.width(), exhibit.image.height());
        // `cairo_paint` fills all that the clip allows. The clip must be lifted before the label,
        // which lies above the image.
        cairo_clip(context);
        paintBacking(context);
        cairo_set_source_surface(context, exhibit.image.surface().get(), exhibit.x, exhibit.y);
        cairo_paint(context);
        cairo_reset_clip(context);
        cairo_set_source_rgb(context, 1, 1, 1);
        // The baseline is 16 - 12 = 4 pixels above the image.
        cairo_move_to(context, exhibit.x, exhibit.y - (labelHeight - fontSize));
        cairo_show_text(context, exhibit.label.c_str());
    }
    return page;
}

}  // namespace tilepop::assets
