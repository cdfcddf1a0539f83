/*
 * Shows one line of text in two layers that take turns: a label at rest and a `TextField` while
 * editing. The field holds the text itself; the label gets a copy that may be shortened, or the
 * hint. Submitting and clearing both end the editing through `cancel`, which refreshes the label
 * before the layers swap.
 */
#include "scenes/team/textInput.hpp"

#include "core/cf.hpp"
#include "engine/widgets/textField.hpp"
#include "umbo/utf8.hpp"
#include "utils/vo.hpp"

namespace tilepop {
namespace {

constexpr float textIndent = 20;
constexpr float clearButtonRoom = 60;

}  // namespace

TextInput::TextInput(Ui& ui, TextInputOptions options)
    : ui_{ui},
      options_{std::move(options)},
      hint_{ui.LOC("team.edit.hint.nm", {{"n", options_.min}, {"m", options_.max}})},
      room_{options_.width - textIndent - clearButtonRoom},
      restingBars_{ui.engine.system.systemBars()} {
    position(options_.pos);
    id = options_.id;
    const Vo vo{ui};
    const float half = options_.width / 2;
    const float textStart = textIndent - half;

    VoButton& background = vo.button(*this, {}, {.press = [this](VoButton&) { activate(); }});
    vo.image3x1(background, {.image = "res/team/info-input.png", .size = Vec2{60, 58}, .width = options_.width});

    const FontChoice systemFont = std::string{};
    shown_ = &ui.createText(*this, {.x = textStart,
                                    .size = options_.size,
                                    .font = systemFont,
                                    .color = COLOR::white1,
                                    .align = {0, 0.5f},
                                    .w = room_});
    showFitted(options_.text.value_or(hint_));

    VoButton& cross =
        vo.fxbutton(*this, {.pos = {half - clearButtonRoom / 2, 0}}, {.press = [this](VoButton&) { clearText(); }});
    vo.image(cross, {.image = "res/team/info-clear.png"});

    field_ = &add<TextField>(ui.engine, TextFieldOptions{.size = {room_, 2 * options_.size},
                                                         .fontSize = options_.size,
                                                         .color = rgb(0x927865),
                                                         .placeholder = hint_});
    // The field is placed by its middle: at a width of 400 the text starts at -180 and has 320 of
    // room, which puts the middle at -20.
    field_->x = textStart + room_ / 2;
    field_->visible = false;
    // Set before `onEdit` is connected, so a text given in the options is not cut to `max`.
    field_->text(options_.text.value_or(""));
    field_->onEdit = [this] { edited(); };
    field_->onSubmit = [this] { submitted(); };
}

std::optional<std::string> TextInput::value() {
    const bool valid = field_->text().size() >= options_.min;
    // A text that is too short stays in the field, and just the label turns to the hint. With a
    // `min` of 3, "ab" gives nothing but is still there when editing resumes.
    showFitted(valid ? field_->text() : hint_);
    return valid ? std::optional{field_->text()} : std::nullopt;
}

void TextInput::activate() {
    call(options_.activate, *this);
    setEditing(true);
}

void TextInput::cancel() {
    // Called for its effect on the label; the result is not needed.
    value();
    setEditing(false);
}

void TextInput::setEditing(bool on) {
    shown_->visible = !on;
    field_->visible = on;
    field_->focused(on);
    // On Android the bars return to the state they had when the input was made.
    if (ui_.device.platform("android")) ui_.engine.system.systemBars(on ? SystemBars::normal : restingBars_);
}

void TextInput::edited() {
    const std::string cut = umbo::utf8::sub(field_->text(), 1, static_cast<int>(options_.max));
    if (cut != field_->text()) field_->text(cut);
    shown_->visible = cut.empty();
    if (cut.empty()) showFitted(hint_);
}

void TextInput::submitted() {
    cancel();
    call(options_.submit);
}

void TextInput::clearText() {
    ui_.audio.play("close");
    field_->text("");
    cancel();
}

void TextInput::showFitted(const std::string& text) {
    shown_->setText(text);
    const int length = umbo::utf8::length(text);
    // Characters go one at a time until the label fits, but at least one stays. If 9 of 12 fit,
    // those 9 are shown with two dots after them.
    int kept = length;
    while (shown_->width() > room_ && kept > 1) shown_->setText(umbo::utf8::sub(text, 1, --kept));
    if (kept < length) shown_->setText(shown_->getText() + "..");
}

}  // namespace tilepop
