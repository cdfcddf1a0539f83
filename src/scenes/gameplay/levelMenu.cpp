/*
 * Runs the pause menu as a column of buttons placed relative to the bottom line of the screen. One
 * flag, `moving_`, decides whether they answer: it is set from construction until the last button
 * has arrived, and again from closing until the menu is gone. Quitting goes through one or two
 * questions, and a refusal closes the menu.
 */
#include "scenes/gameplay/levelMenu.hpp"

#include "core/shell.hpp"
#include "core/windows/dim.hpp"
#include "scenes/gameplay/levelFrame.hpp"

namespace tilepop {
namespace {

constexpr const char* plainFace = "res/gameplay/ui/bg_normal.png";
constexpr float tiny = 0.0001f;
constexpr Millis popTime = 300ms;

Image& placeIcon(Ui& ui, Button& button, const char* url) {
    return ui.placeImage(button.drawContent, {.url = url, .w = 55, .h = 65});
}

}  // namespace

LevelMenu::LevelMenu(Shell& shell) : shell_{shell}, ui_{shell.ui} {
    position({ui_.CC.x + menuButtonX, ui_.AS.bottom});
    // The fade is a child of the shifted group, so subtracting the group's position puts it back
    // at the centre of the screen.
    swallowTouches(createBgFade(ui_, *this, {.position = ui_.CC - position()}));

    Audio& audio = ui_.audio;
    addSwitch("res/gameplay/ui/i_music.png", {100, -200, 240ms, 280ms}, audio.isMusicOn(),
              [&audio](bool on) { audio.turnMusicOn(on); });
    addSwitch("res/gameplay/ui/i_sound.png", {100, -330, 280ms, 360ms}, audio.isSoundOn(),
              [&audio](bool on) { audio.turnSoundOn(on); });
    Button& quit = addButton("res/gameplay/ui/power.png", nullptr, [this] { confirmQuit(Offer::minusheart, nullptr); });
    // Quit has the longest times, 400 ms up and 500 ms down. Its arrival therefore unlocks the
    // menu, and it must stay the last item because `close` takes its waiting time from
    // `items_.back()`.
    slideIn(quit, {500, -460, 400ms, 500ms}, [this] { moving_ = false; });

    // Added last to lie over the other buttons as they pass. It is not in `items_`, since it
    // shrinks instead of sliding.
    closeButton_ = &addButton(plainFace, "res/gameplay/ui/i_pause.png", [this] { close(); });
    closeButton_->y = -70;
    ui_.tweens.from(*closeButton_, {.scale = tiny}, {.time = popTime, .easing = Easing::outBack});
}

Button& LevelMenu::addButton(const char* face, const char* icon, Callback onReleased) {
    Button& button = ui_.createButton(*this, {.image_default = face, .width = 120, .height = 130});
    if (icon) placeIcon(ui_, button, icon);
    // The flag is read at each release, not when the button is made, because it is still set then.
    button.onreleased = [this, onReleased = std::move(onReleased)](Button&) {
        if (!moving_) call(onReleased);
    };
    return button;
}

// A switch that is checked is off.
void LevelMenu::addSwitch(const char* icon, const Slide& slide, bool isOn, std::function<void(bool on)> turn) {
    Button& button = addButton(plainFace, icon, {});
    button.images.checked.alpha = 0.8f;
    button.checked(!isOn);

    Image& cross = placeIcon(ui_, button, "res/gameplay/ui/i_cross.png");
    cross.x = 35;
    cross.visible = !isOn;
    // The button has already toggled itself when this runs. During a move it is put back to the
    // state that the cross still shows. Otherwise, with music on, a press makes it checked, shows
    // the cross and calls `turn(false)`.
    button.onpress = [this, &cross, turn = std::move(turn)](Button& toggle) {
        if (moving_) return toggle.checked(cross.visible);
        cross.visible = toggle.checked();
        turn(!toggle.checked());
    };
    slideIn(button, slide);
}

void LevelMenu::slideIn(Button& button, const Slide& slide, Callback done) {
    items_.push_back({&button, slide});
    button.y = slide.closedY;
    ui_.tweens.to(button, {.y = slide.openY},
                  {.time = slide.openTime, .easing = Easing::outBack, .onComplete = std::move(done)});
}

void LevelMenu::close() {
    // One test refuses both a close during the opening and a second close.
    if (std::exchange(moving_, true)) return;

    ui_.tweens.to(*closeButton_, {.scale = tiny}, {.time = popTime, .easing = Easing::inBack});
    for (const auto& [button, slide] : items_) {
        ui_.tweens.to(*button, {.y = slide.closedY}, {.time = slide.closeTime, .easing = Easing::inBack});
    }
    ui_.timers.delay(items_.back().slide.closeTime, *this, killer());
}

// A player with a win streak to lose is asked twice.
void LevelMenu::confirmQuit(Offer question, Image* fade) {
    // With a bar level of 3, the first yes leads to the `powerbar` question and the second yes
    // leaves. With level 0 the first yes leaves at once. The second window takes over the fade of
    // the first.
    const auto answered = [this, question](OfferResult yes, ModalWnd& window) {
        if (!yes) return close();
        if (question == Offer::powerbar || shell_.powerBar.level() == 0) return leaveLevel();
        confirmQuit(Offer::powerbar, &window.fade);
        ui_.audio.play("question2", {.delay = 30ms});
    };
    createSmallWnd(shell_, *parent(), {.type = question, .tries = 0, .fade = fade, .onclose = guard(answered)});
}

void LevelMenu::leaveLevel() const {
    // `callhome` makes the home page send itself a `HomeEvent`, which unlocks it although no level
    // was won.
    shell_.topUI.openPage("home", HomeParams{.callhome = true});
    shell_.powerBar.reset();
    shell_.data.data().save();
}

}  // namespace tilepop
