#pragma once

#include "core/buttonui.hpp"
#include "core/windows/window.hpp"
#include "engine/display/image.hpp"

namespace tilepop {

class Shell;
class Ui;

struct SimpleWndOptions {
    std::string bg;  ///< A picture for the whole screen; by default it is dimmed.
    bool top = false;
    bool bottom = false;
    bool backkey = true;
};

/// A window over the whole screen. It has no close button of its own, and holds the back key from the start.
class SimpleWnd : public Window {
public:
    VoGroup& content;
    /// The panels, in `content`; null unless they were asked for.
    Image* const top;
    Image* const bottom;

    SimpleWnd(Shell& shell, const SimpleWndOptions& options);

    /// Puts the main button, of the colour `type`, on the bottom panel.
    Button& addButton(const std::string& text, const std::string& type, Callback onpress);

protected:
    Shell& shell_;
    Ui& ui_;
};

Image& createTopPanel(Ui& ui, Group& parent);
/// Its position is the middle of the screen's lower edge.
Image& createBottomPanel(Ui& ui, Group& parent);

}  // namespace tilepop
