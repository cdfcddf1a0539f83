/*
 * Builds the options page once, in the constructor, and renews only what can change between
 * visits. The switches, the name and the links all hang on one panel group and are placed relative
 * to its centre. The name is refreshed before the page shows and also whenever the stored name
 * changes; the version and the player's id are written anew after it has appeared. Links work out
 * their address at the moment of the press.
 */
#include "scenes/options.hpp"

#include "core/buttonui.hpp"
#include "core/shell.hpp"
#include "core/windows/dim.hpp"

#include <fmt/core.h>

namespace tilepop {
namespace {

// Distance of the small print's outer ends from the middle of the panel: the version starts at
// -140, the id ends at 140.
constexpr float smallPrintEdge = 140;

std::string optionsImage(std::string_view name) {
    return fmt::format("res/menu/options/{}.png", name);
}

/// Draws the page's backdrop, and returns a group at the centre of its panel.
Group& createPanel(Ui& ui, Group& page) {
    // The panel's place follows from the height of the caption, so a taller caption moves the
    // panel down with everything on it.
    createBgFade(ui, page);
    const Label& caption = createMenuCaption(ui, page, ui.LOC("menu.options"));
    Group& panel = ui.createGroup(page, {.x = ui.centerX, .y = caption.y + caption.height() + 380});
    ui.createImageRect(panel, {.image = optionsImage("panel"), .width = 410, .height = 805});
    return panel;
}

}  // namespace

OptionsScene::OptionsScene(Shell& shell, MakerLinks links)
    : shell_{shell},
      ui_{shell.ui},
      links_{links},
      panel_{createPanel(ui_, *this)},
      smallPrint_{ui_.createGroup(panel_, {.y = 345})} {
    Audio& audio = ui_.audio;
    Data& data = shell.data;
    addSwitch("music", -108, audio.isMusicOn(), [&audio](bool on) { audio.turnMusicOn(on); });
    addSwitch("sound", 1, audio.isSoundOn(), [&audio](bool on) { audio.turnSoundOn(on); });
    addSwitch("notif", 110, data.notifications(), [&data](bool on) { data.notifications(on); });
    addName();
    addLinks();
}

void OptionsScene::willShow(const SceneParams& /*params*/) {
    shell_.topUI.show();
    showName();
}

void OptionsScene::didShow(const SceneParams& /*params*/) {
    showSmallPrint();
}

// The button's checked state means "off", the reverse of `on`. With music on, the button starts
// unchecked, the cross is hidden and the icon is fully opaque; a press checks it, calls
// `turn(false)`, shows the cross and dims the icon to half.
void OptionsScene::addSwitch(std::string_view type, float column, bool on, std::function<void(bool on)> turn) {
    Button& button = ui_.createButton(panel_, {.image_default = optionsImage("rbtn"),
                                               .image_over = optionsImage("rbtn-d"),
                                               .image_checked = optionsImage("rbtn-d"),
                                               .x = column,
                                               .y = -142,
                                               .width = 108,
                                               .height = 112,
                                               .checked = !on});
    button.anchorChildren = false;  // The cross juts out.
    Image& icon = ui_.createImageRect(
        button, {.image = optionsImage(fmt::format("i-{}", type)), .y = 2, .width = 60, .height = 60});
    Image& cross =
        ui_.createImageRect(button, {.image = optionsImage("x"), .x = 25, .y = 3, .width = 64, .height = 64});

    // The references stay valid because the lambda is kept by the button itself, and both images
    // are that button's children.
    const auto showState = [&button, &icon, &cross] {
        cross.visible = button.checked();
        icon.alpha = button.checked() ? 0.5f : 1;
    };
    showState();
    button.onpress = [this, showState, turn = std::move(turn)](Button& pressed) {
        // Relies on the button having changed its checked state before onpress is called; the new
        // state is then passed on inverted.
        turn(!pressed.checked());
        shell_.data.misc().save();
        showState();
    };
}

void OptionsScene::addName() {
    name_ = &ui_.createText(
        panel_, {.y = -315, .size = 32, .font = FONT::coiny, .shadow = Shadow{0, 4, COLOR::shadow1}, .w = 320});
    // The name overlay stores a new name under this key, and the listener brings it to the label
    // without waiting for the next willShow().
    shell_.data.misc().listen(ulocal::name, *this, [this](const std::string& name) { name_->setText(name); });

    const auto openEditor = [this](Button&) {
        shell_.engine.scenes.showOverlay("scenes.name", {.effect = SceneEffect::fade, .time = 200ms});
    };
    ui_.createButton(panel_,
                     {.image_default = optionsImage("btn-name"),
                      .caption = {.text = ui_.LOC("options.changename"), .size = 28, .color = COLOR::top, .w = 215},
                      .y = -255,
                      .width = 250,
                      .height = 60,
                      .offset = {0, 2},
                      .over_scale = {0.97f, 0.97f},
                      .onpress = openEditor});
}

// A player without a name is shown as the word for "player" with the id behind it, as in "Player
// 123", or as the word alone while there is no id.
void OptionsScene::showName() {
    const auto uid = shell_.data.uid();
    const std::string nameless = ui_.LOC("menu.player") + (uid ? " " + *uid : "");
    name_->setText(shell_.data.misc().find(ulocal::name).value_or(nameless));
}

// The store's name is read once, but the id and the configuration version are read at each press,
// so a link also fits an id that arrived after the page was built. An address function may return
// nothing, and then no page is opened; games() does so for a store it doesn't list.
void OptionsScene::addLinks() {
    System& system = shell_.engine.system;
    const Data& data = shell_.data;
    const auto addLink = [&](std::string_view key, float row, std::function<std::optional<std::string>()> address) {
        const auto follow = [&system, address = std::move(address)](Button&) {
            if (const auto url = address()) system.openURL(*url);
        };
        createOButton(ui_, panel_, {.text = ui_.LOC(key), .y = row, .width = 350, .onpress = follow});
    };
    const std::string store = system.device().storeName;
    addLink("options.support", 20,
            [this, &data, store] { return links_.supportMail(data.uid(), store, data.cfg().v); });
    addLink("options.faq", 140, [this, &data] { return links_.faq(data.uid()); });
    addLink("options.games", 260, [this, store] { return links_.games(store); });
}

// Runs on every showing, so the old labels are cleared first. Each pair is laid out from its outer
// end inwards: the version number follows its caption, while on the right the id is placed first
// and the caption ends where it begins. An id 90 wide ends at 140, so its caption ends at 50.
// Without an id that pair is left out.
void OptionsScene::showSmallPrint() {
    smallPrint_.clear();
    const Label& versionLabel = addSmallText(ui_.LOC("options.v"), -smallPrintEdge, 0, COLOR::yellow);
    addSmallText(std::to_string(shell_.data.cfg().v), versionLabel.x + versionLabel.width(), 0, COLOR::white);

    if (const auto uid = shell_.data.uid()) {
        const Label& number = addSmallText(*uid, smallPrintEdge, 1, COLOR::white);
        addSmallText(ui_.LOC("options.id"), number.x - number.width(), 1, COLOR::yellow);
    }
}

// `side` says which end of the text lies at `edge`: 0 for the left end, 1 for the right.
Label& OptionsScene::addSmallText(const std::string& text, float edge, float side, Color color) {
    return ui_.createText(smallPrint_,
                          {.text = text, .x = edge, .font = FONT::pRegular, .color = color, .align = {side, 0.5f}});
}

}  // namespace tilepop
