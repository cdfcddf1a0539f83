/*
 * Edits one line of UTF-8 text around a caret kept as a byte offset on a character boundary.
 * Typing, erasing, caret keys, touches and the text setter all end in moveCaret, which refreshes
 * the label and placeholder, slides the text and places the caret, so a change to the text must be
 * followed by it. The edit callback comes after that, and only for typing and erasing. A frame
 * listener blinks the caret while the field has the keyboard.
 */
#include "engine/widgets/textField.hpp"

#include "engine/display/image.hpp"
#include "engine/display/rectangle.hpp"
#include "engine/engine.hpp"
#include "engine/text/text.hpp"

#include <utf8.h>

#include <cmath>

namespace tilepop {
namespace {

constexpr Millis blinkPeriod = 1060ms;
constexpr float caretWidth = 2.5f;
constexpr float placeholderAlpha = 0.5f;

// The later bytes of a UTF-8 character start with the bits 10: of 0xc3 0xa9, the first gives 0xc0
// here and the second 0x80.
bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

/// Valid UTF-8 without line breaks or other control characters.
std::string oneLine(std::string_view text) {
    std::string line;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(line));
    // Going byte by byte cannot split a character, as all bytes of a longer one are 0x80 or more.
    // "a\nb" becomes "ab".
    std::erase_if(line, [](unsigned char byte) { return byte < ' ' || byte == 0x7f; });
    return line;
}

Text& addLine(Container& field, Font& font, std::string text, const TextFieldOptions& options) {
    Text& line = field.add<Text>(font, std::move(text), TextStyle{.size = options.fontSize});
    line.anchor.x = 0;
    line.x = -options.size.x / 2;
    line.fill = options.color;
    return line;
}

Node& addCaret(Container& field, const TextFieldOptions& options) {
    auto& caret = field.add<Rectangle>(Vec2{caretWidth, options.fontSize * 1.15f});
    caret.anchor.x = 0;
    caret.fill = options.color;
    caret.visible = false;
    return caret;
}

}  // namespace

TextField::TextField(Engine& engine, const TextFieldOptions& options)
    : Container{options.size},
      engine_{engine},
      font_{engine.fonts.get({})},
      fontSize_{options.fontSize},
      placeholder_{addLine(*this, font_, options.placeholder, options)},
      label_{addLine(*this, font_, {}, options)},
      caret_{addCaret(*this, options)} {
    add<Image>(Picture{}, size);  // Catches the touches beside the text.
    placeholder_.alpha = placeholderAlpha;
    moveCaret(0);

    onTouch = [this](const TouchEvent& event) { return touch(event); };
    engine_.events.listen<FrameEvent>(*this, [this](const FrameEvent& frame) {
        blink_ += frame.step;
        // Shown in the first half of each period: 1300 ms is 1.23 periods, so visible, and 1700 ms
        // is 1.60, so hidden.
        caret_.visible = focused() && std::fmod(blink_ / blinkPeriod, 1) < 0.5;
    });
}

void TextField::text(std::string_view text) {
    text_ = oneLine(text);
    moveCaret(text_.size());
}

bool TextField::focused() const {
    return engine_.input.hasKeyboard(*this);
}

void TextField::focused(bool on) {
    blink_ = 0ms;
    if (on) {
        engine_.input.focusKeyboard(*this, *this);
    } else {
        engine_.input.releaseKeyboard(*this);
    }
}

void TextField::type(const TextEvent& event) {
    const std::string typed = oneLine(event.text);
    if (typed.empty()) return;
    text_.insert(caretAt_, typed);
    moveCaret(caretAt_ + typed.size());
    call(onEdit);
}

// Declines back and escape in every phase. Other keys are claimed, even those that do nothing
// here, but act only on the way down.
bool TextField::key(const KeyEvent& event) {
    if (event.key == Key::back || event.key == Key::escape) return false;
    if (event.phase != KeyPhase::down) return true;

    switch (event.key) {
        case Key::enter: call(onSubmit); break;
        case Key::backspace: erase(before(caretAt_), caretAt_); break;
        case Key::erase: erase(caretAt_, after(caretAt_)); break;
        case Key::left: moveCaret(before(caretAt_)); break;
        case Key::right: moveCaret(after(caretAt_)); break;
        case Key::home: moveCaret(0); break;
        case Key::end: moveCaret(text_.size()); break;
        default: break;
    }
    return true;
}

bool TextField::touch(const TouchEvent& event) {
    if (event.phase != TouchPhase::began) return true;
    focused(true);

    const float offset = contentToLocal(event.position).x - label_.x;
    std::size_t position = 0;
    // Passes the characters whose middle lies left of the touch: with edges at 0, 10 and 20, a
    // touch at 14 passes the middle at 5, stops at 15 and leaves the caret at 10.
    while (position < text_.size() && (offsetOf(position) + offsetOf(after(position))) / 2 < offset) {
        position = after(position);
    }
    moveCaret(position);
    return true;
}

void TextField::erase(std::size_t from, std::size_t to) {
    // Backspace at the start and erase at the end come here, and report no edit.
    if (from == to) return;
    text_.erase(from, to - from);
    moveCaret(from);
    call(onEdit);
}

void TextField::moveCaret(std::size_t position) {
    caretAt_ = position;
    blink_ = 0ms;
    label_.text(text_);
    placeholder_.visible = text_.empty();

    // The text slides as little as keeps the caret in view, and leaves no room unused on the right.
    const float room = size.x - caretWidth;
    const float caret = offsetOf(caretAt_);
    // The width cut off on the left. With 200 of room and the caret at the end of 300 of text, 0
    // becomes 100, which puts the caret at the right edge.
    const float hidden = std::clamp(-size.x / 2 - label_.x, caret - room, caret);
    // When that text shrinks to 250, the upper limit falls from 100 to 50 and the text slides back
    // to fill the room.
    label_.x = -size.x / 2 - std::clamp(hidden, 0.f, std::max(0.f, offsetOf(text_.size()) - room));
    caret_.x = label_.x + caret;
}

std::size_t TextField::before(std::size_t position) const {
    while (position > 0 && continuesCharacter(text_[--position])) continue;
    return position;
}

// The last step may read text_[size()], which is the string's terminating null and continues no
// character, so the loop ends there.
std::size_t TextField::after(std::size_t position) const {
    while (position < text_.size() && continuesCharacter(text_[++position])) continue;
    return position;
}

float TextField::offsetOf(std::size_t position) const {
    return measureText(font_, std::string_view{text_}.substr(0, position), fontSize_);
}

}  // namespace tilepop
