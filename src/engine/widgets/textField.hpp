#pragma once

#include "engine/display/container.hpp"
#include "engine/input/input.hpp"
#include "engine/time.hpp"

namespace tilepop {

class Engine;
class Font;
class Text;

struct TextFieldOptions {
    Vec2 size;
    float fontSize = 28;
    Color color{0, 0, 0, 1};
    std::string placeholder;
};

/// One line of editable text in the system font, without a background. A touch gives it the keyboard.
class TextField : public Container, private Typist {
public:
    /// After each change that the player makes.
    Callback onEdit;
    /// On the keyboard's submit key.
    Callback onSubmit;

    TextField(Engine& engine, const TextFieldOptions& options);

    const std::string& text() const { return text_; }
    /// Puts the caret at the end.
    void text(std::string_view text);

    bool focused() const;
    void focused(bool on);

private:
    void type(const TextEvent& event) override;
    bool key(const KeyEvent& event) override;
    bool touch(const TouchEvent& event);
    void erase(std::size_t from, std::size_t to);
    void moveCaret(std::size_t position);
    std::size_t before(std::size_t position) const;
    std::size_t after(std::size_t position) const;
    float offsetOf(std::size_t position) const;

    Engine& engine_;
    Font& font_;
    float fontSize_;
    Text& placeholder_;
    Text& label_;
    Node& caret_;
    std::string text_;
    std::size_t caretAt_ = 0;  // In bytes.
    Millis blink_{};
};

}  // namespace tilepop
