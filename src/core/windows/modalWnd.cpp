/*
 * Builds the frame, dim layer and close button shared by the modal windows, and runs their
 * opening. The constructor leaves everything hidden, so a derived window can fill `content` and
 * `over` before it calls `show`. Closing is locked through the disabled close button until
 * `finishOpening` enables it, takes the back key and schedules `onshow`. A dim layer received from
 * a closing window is moved into this one, which keeps the screen dark between the two.
 */
#include "core/windows/modalWnd.hpp"

#include "core/shell.hpp"
#include "core/windows/dim.hpp"

namespace tilepop {
namespace {

constexpr float frameWidth = 570;
constexpr float frameEnd = 120;
constexpr float closeSize = 124;
constexpr float closeX = 250;

/// A window must finish opening whatever else is cancelled, or it could never be closed.
TweenOptions opening(Millis time, Easing::Standard easing = Easing::outQuad, Callback next = {}) {
    return {.time = time, .easing = easing, .isProtected = true, .onComplete = std::move(next)};
}

}  // namespace

// The initialisers follow the order of declaration: `fade` is added first and so lies below
// `content` and `over`. `adoptDim` runs before `shell_` and `ui_` are bound, so it must use its
// parameter `shell` instead of them.
ModalWnd::ModalWnd(Shell& shell, const ModalOptions& options)
    : Window{shell.backKey},
      fade{adoptDim(shell, options)},
      content{add()},
      animation{content.add()},
      over{add()},
      shell_{shell},
      ui_{shell.ui},
      backkey_{options.backkey},
      sound_{options.sound} {
    visible = false;
    position(options.position.value_or(ui_.CC));
    // The layer is a child of the window but has to stay centred on the screen. A window 50 above
    // the centre puts it at y 50.
    fade.position(ui_.CC - position());
    swallowTouches(fade);
    buildFrame(options);
}

Image& ModalWnd::adoptDim(Shell& shell, const ModalOptions& options) {
    // A new layer starts at alpha 0 and is faded in by `show`; an adopted one keeps the alpha it
    // has.
    if (!options.fade) return createBgFade(shell.ui, *this, {.alpha = 0});
    insert(*options.fade);
    return *options.fade;
}

void ModalWnd::buildFrame(const ModalOptions& options) {
    const float half = options.height / 2;
    const auto addPart = [this](const std::string& name, float y, Vec2 size) {
        ui_.createImageRect(content,
                            {.image = "res/menu/window/" + name + ".png", .y = y, .width = size.x, .height = size.y});
    };
    // The two ends keep their height and the middle takes the rest. With height 765 the ends are
    // centred at -322.5 and 322.5, and the middle is 525 high. A height must therefore exceed 240.
    addPart("hero-bg-t", -half + frameEnd / 2, {frameWidth, frameEnd});
    addPart("hero-bg-b", half - frameEnd / 2, {frameWidth, frameEnd});
    addPart("hero-bg-c", 0, {frameWidth, options.height - 2 * frameEnd});

    if (!options.caption.empty()) {
        const float plateY = -(options.height - 65) / 2;
        addPart("caption-bg", plateY, {395, 140});
        ui_.createText(content, {.text = options.caption,
                                 .y = plateY + 2,
                                 .size = 48,
                                 .font = FONT::coiny,
                                 .color = COLOR::top,
                                 .shadow = Shadow{0, 2, COLOR::shadow1},
                                 .w = 330});
    }
    // Called at this point on purpose: frame and caption stay below `animation`, while the white
    // panel, the close button and whatever is added to `content` later lie above it.
    animation.toFront();
    if (options.type != WhitePanel::none) {
        addPart(options.type == WhitePanel::result ? "white-bg-1" : "white-bg-2", half - 161, {555, 310});
    }
    if (!options.noclose) addCloseButton(-half + 72);
}

void ModalWnd::addCloseButton(float y) {
    ui_.createImageRect(
        content,
        {.image = "res/menu/window/close-btn-bg.png", .x = closeX, .y = y, .width = closeSize, .height = closeSize});
    // Starts disabled, which makes `mayClose` answer no during the opening. The full
    // `disabled_alpha` hides that from the player.
    closeBtn_ = &ui_.createButton(content, {.image_default = "res/menu/window/close-btn.png",
                                            .x = closeX - 0.5,
                                            .y = y,
                                            .width = closeSize,
                                            .height = closeSize,
                                            .over_scale = {0.95, 0.95},
                                            .disabled_alpha = 1,
                                            .enabled = false,
                                            .sound = "close",
                                            .onpress = [this](Button&) { close(); }});
}

void ModalWnd::show(OpeningStyle style, Callback onshow) {
    toFront();
    visible = true;
    if (!sound_.empty()) ui_.audio.play(sound_);

    Tweens& tweens = ui_.tweens;
    // Used when one window replaces another in place: nothing bounces and the window can be closed
    // at once.
    if (style == OpeningStyle::nostyle) {
        tweens.to(fade, {.alpha = dimAlpha}, opening(50ms));
        return finishOpening(std::move(onshow));
    }
    // The frame dips for 100 ms and returns in 150 ms, so opening ends after 250 ms. The main
    // buttons swing on until 450 ms without holding it up.
    const auto finish = [this, onshow = std::move(onshow)] { finishOpening(onshow); };
    const auto frameBack = [this, finish] {
        ui_.tweens.to(content, {.scale = 1}, opening(150ms, Easing::outQuad, finish));
    };
    const auto buttonsBack = [this] { ui_.tweens.to(over, {.scale = 1}, opening(400ms, Easing::outBack)); };
    tweens.to(fade, {.alpha = dimAlpha}, opening(200ms));
    tweens.to(content, {.scale = 0.99f}, opening(100ms, Easing::outQuad, frameBack));
    tweens.to(over, {.scale = 1.01f}, opening(50ms, Easing::linear, buttonsBack));
}

void ModalWnd::finishOpening(Callback onshow) {
    if (backkey_) takeBackKey();
    enableClose(true);
    if (onshow) ui_.timers.delayProtected(10ms, *this, std::move(onshow));
}

void ModalWnd::enableClose(bool on) {
    if (closeBtn_) closeBtn_->enabled(on);
}

}  // namespace tilepop
