#pragma once

#include "engine/ports/system.hpp"
#include "utils/ui/label.hpp"

namespace tilepop {

class TextField;
class TextInput;

struct TextInputOptions {
    std::optional<std::string> text;  ///< Without one it shows the hint.
    Vec2 pos;
    std::size_t min = 1;   ///< The least length of a valid text, in bytes.
    std::size_t max = 30;  ///< A text of more bytes is cut to this many characters.
    Number size = 28;
    Number width = 400;
    std::string id;
    std::function<void(TextInput&)> activate;  ///< Editing starts.
    Callback submit;                           ///< The keyboard's submit key has ended it.
};

/// A line to type in, with a hint on its length and a button that clears it.
class TextInput : public Group {
public:
    TextInput(Ui& ui, TextInputOptions options);

    /// The text, which is then shown; nothing, and the hint is shown, when it is too short.
    std::optional<std::string> value();
    void activate();
    /// Ends the editing and keeps the text.
    void cancel();

private:
    void edited();
    void submitted();
    void clearText();
    void showFitted(const std::string& text);
    void setEditing(bool on);

    Ui& ui_;
    TextInputOptions options_;
    const std::string hint_;
    const float room_;
    const SystemBars restingBars_;
    Label* shown_ = nullptr;
    TextField* field_ = nullptr;
};

}  // namespace tilepop
