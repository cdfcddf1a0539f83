#pragma once

#include "core/windows/smallWnd.hpp"

namespace tilepop {

/// The column of buttons that springs up over the menu button: the music and sound switches, and the way out.
class LevelMenu final : public Group {
public:
    explicit LevelMenu(Shell& shell);

    /// Takes the buttons back and removes itself; refused while it moves.
    void close();

private:
    /// A button's way up from below the screen, and back. Heights are measured from the bottom line.
    struct Slide {
        float closedY;
        float openY;
        Millis openTime;
        Millis closeTime;
    };

    struct Item {
        Button* button;
        Slide slide;
    };

    Button& addButton(const char* face, const char* icon, Callback onReleased);
    void addSwitch(const char* icon, const Slide& slide, bool isOn, std::function<void(bool on)> turn);
    void slideIn(Button& button, const Slide& slide, Callback done = {});
    void confirmQuit(Offer question, Image* fade);
    void leaveLevel() const;

    Shell& shell_;
    Ui& ui_;
    Button* closeButton_ = nullptr;
    std::vector<Item> items_;
    bool moving_ = true;
};

}  // namespace tilepop
