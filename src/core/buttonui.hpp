#pragma once

#include "utils/ui/button.hpp"

namespace tilepop {

/// What is not given is the kind's own.
struct SkinnedButtonOptions {
    Printable text = "";
    std::string type;  ///< The colour: "g", "y", "r", "b"; also "ads" for an H button and "fb" for a P button.
    Number x = 0;
    Number y = 0;
    Number width = 0;  ///< Raised to the kind's minimum.
    Vec2 align{0.5f, 0.5f};
    std::optional<Number> textsize;
    std::optional<Number> tsize;  ///< The same, as the P button calls it.
    Color textcolor;
    Vec2 calign{0.5f, 0.5f};     ///< The anchor of the caption.
    std::optional<Vec2> offset;  ///< Its position.
    std::optional<Number> w;     ///< The room it has; by default what the button leaves.
    bool enabled = true;
    bool checked = false;
    bool silence = false;
    std::string sound = "menuclick";
    Millis sound_delay = 20ms;
    ButtonCallback onpressed;
    ButtonCallback onpress;
    ButtonCallback onended;
    ButtonCallback onreleased;
};

/// The button of the options page and of alerts, 106 high.
Button& createOButton(Ui& ui, Group& parent, const SkinnedButtonOptions& options);
/// The button of an achievement, 80 high.
Button& createAButton(Ui& ui, Group& parent, const SkinnedButtonOptions& options);
/// The small button of rows, 70 high.
Button& createTButton(Ui& ui, Group& parent, const SkinnedButtonOptions& options);
/// The button of panels, 108 high.
Button& createPButton(Ui& ui, Group& parent, const SkinnedButtonOptions& options);
/// The big button of windows, 150 high.
Button& createHButton(Ui& ui, Group& parent, const SkinnedButtonOptions& options);
/// A tab of 302 by 90, dark while it is checked.
Button& createTopButton(Ui& ui, Group& parent, const SkinnedButtonOptions& options);

}  // namespace tilepop
