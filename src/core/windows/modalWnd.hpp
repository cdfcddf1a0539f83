#pragma once

#include "core/windows/window.hpp"
#include "engine/display/image.hpp"
#include "utils/ui/button.hpp"

namespace tilepop {

class Shell;

/// The light panel in the lower part of a window.
enum class WhitePanel { none, result, plain };

enum class OpeningStyle { pop, nostyle };

struct ModalOptions {
    std::string caption;
    std::optional<Vec2> position;  ///< Of its centre; by default the screen's.
    Number height = 765;
    WhitePanel type = WhitePanel::none;
    /// The dim layer of a window that is closing, so that the screen stays dark between the two.
    Image* fade = nullptr;
    bool noclose = false;
    bool backkey = true;
    std::string sound;  ///< Played when it opens.
};

/// A framed window, 570 wide, over a dim layer that swallows touches. It is hidden until `show`.
///
/// As a child of `TopUI` it lies above the touch blocker, in `TopUI::group` below it, and on the stage above
/// everything.
class ModalWnd : public Window {
public:
    /// Its dim layer, until that is handed on.
    Image& fade;
    /// The frame, with `animation` between it and the white panel.
    Group& content;
    Group& animation;
    /// Above `content`, for the main buttons.
    Group& over;

    ModalWnd(Shell& shell, const ModalOptions& options);

    /// `onshow` follows the opening, unless the window is closed by then.
    void show(OpeningStyle style = OpeningStyle::pop, Callback onshow = {});
    /// While the close button is disabled, nothing closes the window.
    void enableClose(bool on);

protected:
    bool mayClose() const override { return !closeBtn_ || closeBtn_->enabled(); }

    Shell& shell_;
    Ui& ui_;

private:
    Image& adoptDim(Shell& shell, const ModalOptions& options);
    void buildFrame(const ModalOptions& options);
    void addCloseButton(float y);
    void finishOpening(Callback onshow);

    Button* closeBtn_ = nullptr;
    bool backkey_;
    std::string sound_;
};

}  // namespace tilepop
