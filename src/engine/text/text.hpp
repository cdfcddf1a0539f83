#pragma once

#include "engine/display/shape.hpp"

#include <string_view>

namespace tilepop {

class Font;

enum class TextAlign { left, center, right };

struct TextStyle {
    float size = 24;  ///< The height of an em.
    /// With a width the text wraps, and its box has that width however short the text is.
    std::optional<float> width;
    /// Fixes the height of the box; lines beyond it are not shown.
    std::optional<float> height;
    TextAlign align = TextAlign::left;
};

/// UTF-8 text, broken at its line feeds. Bytes that are not UTF-8 show as the replacement character.
class Text : public Shape {
public:
    Text(Font& font, std::string text, const TextStyle& style);
    ~Text() override;

    const std::string& text() const { return text_; }
    void text(std::string text);

    std::optional<Rect> extent() const override;
    void draw(DrawList& list, const Placement& placement) const override;

private:
    struct Layout;

    void layOut();

    Font& font_;
    std::string text_;
    TextStyle style_;
    std::unique_ptr<Layout> layout_;
};

/// The width that one line would have.
float measureText(Font& font, std::string_view line, float size);

}  // namespace tilepop
