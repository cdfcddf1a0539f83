#pragma once

#include "engine/display/group.hpp"
#include "engine/text/text.hpp"
#include "utils/ui/fontTable.hpp"
#include "utils/values.hpp"

namespace tilepop {

class Ui;

/// A copy of a text drawn behind it.
struct Shadow {
    Number dx = 2;
    Number dy = 2;
    Color color{0, 0, 0, 0.5f};
};

struct TextOptions {
    Printable text;
    Number x = 0;
    Number y = 0;
    Number size = 24;
    FontChoice font = FONT::pBold;
    Fill color;
    std::optional<Shadow> shadow;
    Vec2 align{0.5f, 0.5f};
    /// A text that is wider is squeezed to this width.
    std::optional<Number> w;
    /// Only for a `MultiLabel`: the distance between its lines, by default `size`.
    std::optional<Number> spacing;
    /// Only for a `Label`: the box that it wraps in, and how the lines are aligned there.
    std::optional<Number> width;
    std::optional<Number> height;
    TextAlign text_align = TextAlign::left;
    std::string id;
};

/// What the two kinds of text have in common.
class TextGroup : public Group {
public:
    virtual void setText(const Printable& text) = 0;
    const std::string& getText() const { return options_.text.str(); }
    /// The shadow keeps its colour.
    virtual void setTextColor(const Fill& color) = 0;
    virtual void setBlendMode(Blend mode) = 0;

    /// Makes this text and every later one narrower, where needed, to fit `width`.
    void setWidth(float width);

    /// How far the font is moved down at this size.
    float offset_y() const { return font_.offset * options_.size; }

protected:
    TextGroup(Ui& ui, const TextOptions& options);

    void squeeze();

    TextOptions options_;
    FontRecord font_;
};

/// One line, or one wrapped paragraph, with its shadow.
class Label : public TextGroup {
public:
    Label(Ui& ui, const TextOptions& options);

    void setText(const Printable& text) override;
    void setTextColor(const Fill& color) override { main_.fill = color; }
    void setFillColor(const Fill& color = {}, Color shadow = Shadow{}.color);
    void setBlendMode(Blend mode) override;

private:
    Text& addText(Ui& ui, Vec2 displacement, const Fill& color);

    Text* shadow_;
    Text& main_;
};

/// A `Label` for each line of a text with line feeds, anchored as one block.
class MultiLabel : public TextGroup {
public:
    MultiLabel(Ui& ui, const TextOptions& options);

    void setText(const Printable& text) override;
    void setTextColor(const Fill& color) override;
    void setBlendMode(Blend mode) override;

    /// The lines, from the first.
    const std::vector<Label*>& content() const { return lines_; }

private:
    void create();

    Ui& ui_;
    std::vector<Label*> lines_;
};

}  // namespace tilepop
