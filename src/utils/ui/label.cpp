/*
 * Builds captions out of Text objects and keeps them within an optional width. A Label owns one
 * text and perhaps a shadow, which it updates in place; a MultiLabel makes a Label per line and
 * replaces them all when its text changes. Both read the options and font record held by
 * TextGroup, and both squeeze again after a new text, since the scale depends on the resulting
 * width.
 */
#include "utils/ui/label.hpp"

#include "umbo/core.hpp"
#include "utils/ui.hpp"

namespace tilepop {

TextGroup::TextGroup(Ui& ui, const TextOptions& options) : options_{options}, font_{ui.fonts[options.font]} {
    position({options.x, options.y});
    id = options.id;
}

void TextGroup::setWidth(float width) {
    options_.w = width;
    squeeze();
}

// With w at 100, a width of 125 gives a scale of 0.8 and a width of 80 gives 1, so a short text is
// not stretched. Without w the scale is left alone.
void TextGroup::squeeze() {
    if (options_.w) xScale = *options_.w < width() ? *options_.w / width() : 1;
}

// shadow_ is declared before main_, so its text is added first and lies behind; swapping the
// members would swap the layers.
Label::Label(Ui& ui, const TextOptions& options)
    : TextGroup{ui, options},
      shadow_{options.shadow ? &addText(ui, {options.shadow->dx, options.shadow->dy}, options.shadow->color) : nullptr},
      main_{addText(ui, {}, options.color)} {
    squeeze();
}

Text& Label::addText(Ui& ui, Vec2 displacement, const Fill& color) {
    const TextStyle style{
        .size = options_.size, .width = options_.width, .height = options_.height, .align = options_.text_align};
    auto& text = add<Text>(ui.engine.fonts.get(font_.name), getText(), style);
    // A font offset of 0.1 at size 24 moves the text down by 2.4; a shadow with dy 2 then lies at
    // 4.4.
    text.position(displacement + Vec2{0, offset_y()});
    text.anchor = options_.align;
    text.fill = color;
    return text;
}

void Label::setText(const Printable& text) {
    if (text.str() != getText()) {
        options_.text = text;
        main_.text(getText());
        if (shadow_) shadow_->text(getText());
    }
    squeeze();
}

void Label::setFillColor(const Fill& color, Color shadow) {
    main_.fill = color;
    if (shadow_) shadow_->fill = shadow;
}

void Label::setBlendMode(Blend mode) {
    main_.blend = mode;
    if (shadow_) shadow_->blend = mode;
}

MultiLabel::MultiLabel(Ui& ui, const TextOptions& options) : TextGroup{ui, options}, ui_{ui} {
    anchorChildren = true;
    anchor = options.align;
    create();
}

void MultiLabel::create() {
    // No text makes no line; the empty text makes one empty line.
    if (!options_.text.given()) return squeeze();
    float lineY = offset_y();
    for (const std::string& line : umbo::Array::split(getText(), "\n")) {
        // The lines get no w of their own, because the squeeze below narrows the block as a whole.
        lines_.push_back(&ui_.createText(*this, {.text = line,
                                                 .y = lineY,
                                                 .size = options_.size,
                                                 .font = options_.font,
                                                 .color = options_.color,
                                                 .shadow = options_.shadow,
                                                 .align = options_.align}));
        // At size 24 without spacing, the lines start 0, 24 and 48 below the first.
        lineY += options_.spacing.value_or(options_.size);
    }
    squeeze();
}

void MultiLabel::setText(const Printable& text) {
    // An absent text and an empty one can read the same but make zero lines and one line, so
    // given() is compared as well.
    if (text.str() == getText() && text.given() == options_.text.given()) return;
    options_.text = text;
    for (Label* line : std::exchange(lines_, {})) line->kill();
    create();
}

void MultiLabel::setTextColor(const Fill& color) {
    // Kept in the options because create colours the lines of a later text from there.
    options_.color = color;
    for (Label* line : lines_) line->setTextColor(color);
}

void MultiLabel::setBlendMode(Blend mode) {
    for (Label* line : lines_) line->setBlendMode(mode);
}

}  // namespace tilepop
