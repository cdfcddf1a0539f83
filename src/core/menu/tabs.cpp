/*
 * Builds the bottom bar, a row of five tabs with a mark behind the caption of the current one.
 * Each tab carries its page name as its id, and the bar finds tabs by it. A press only reports the
 * name to the callback; lighting the tab is a separate call to select(), so the owner must make it
 * when the page changes. The current tab is the one whose button is disabled.
 */
#include "core/menu/tabs.hpp"

#include "core/cf.hpp"
#include "utils/ui.hpp"

namespace tilepop {
namespace {

constexpr float tabPitch = 145;
constexpr Vec2 tabSize{141, 127};
// Heights from the lower edge of the bar.
constexpr float buttonY = 2 - tabSize.y / 2;
constexpr float captionY = -166;
constexpr float markY = -163;

}  // namespace

Tab::Tab(Ui& ui, std::string_view name, Vec2 position, Callback onpress)
    : button_{ui.createButton(*this, {.image_default = "res/menu/common/bottom-btn.png",
                                      .image_over = "res/menu/common/bottom-btn-p.png",
                                      .image_disabled = "res/menu/common/bottom-btn-p.png",
                                      .y = buttonY,
                                      .width = tabSize.x,
                                      .height = tabSize.y,
                                      .disabled_alpha = 1,
                                      .onpress = [onpress = std::move(onpress)](Button&) { onpress(); }})},
      icon_{ui.createImageRect(button_, {.image = "res/menu/common/icon-" + std::string{name} + ".png", .y = 4})},
      toptext_{ui.createText(*this, {.text = ui.LOC("menu." + std::string{name}),
                                     .y = captionY,
                                     .size = 26,
                                     .font = FONT::coiny,
                                     .w = tabPitch - 12})},
      marker_{ui.createGroup(*this, {.x = 48, .y = buttonY - 52})} {
    // TabBar::tab() looks the tab up by this id.
    id = name;
    this->position(position);
    ui.createImageRect(marker_, {.image = "res/menu/currency/marker-red.png", .width = 48, .height = 48});
    vmarker_ = &ui.createText(marker_, {.y = -2, .size = 26, .w = 32});
    // Has to follow the creation of the label, which setMarker() writes to. The badge starts
    // hidden.
    setMarker(0);
    current(false);
}

void Tab::current(bool on) {
    // The disabled button is also what current() reads back, so disabling a tab for another reason
    // would make it count as the current one.
    button_.enabled(!on);
    icon_.alpha = on ? 0.5f : 1;
    toptext_.setTextColor(on ? COLOR::white : COLOR::marker);
    toptext_.alpha = on ? 1 : 0.5f;
}

void Tab::setMarker(int count) {
    // The label is updated even at 0, when the badge is hidden.
    vmarker_->setText(count);
    marker_.visible = count > 0;
}

TabBar::TabBar(Ui& ui, float bottomEdge, const std::function<void(std::string_view name)>& onpress)
    : menuMark_{ui.createImageRect(*this,
                                   {.image = "res/0.png", .y = markY, .width = tabPitch, .height = 56, .alpha = 0.4})} {
    // The origin is the middle of the lower edge, so the heights of the tabs and of the mark are
    // negative.
    position({ui.centerX, bottomEdge});
    menuMark_.fill = COLOR::marker;
    ui.createImageRect(*this, {.image = "res/menu/common/bottom-mask.png", .align = {0.5, 1}});

    // Centres the row on the origin: five tabs stand at -290, -145, 0, 145 and 290, which puts
    // "home" in the middle.
    float tabX = -tabPitch * (tabNames.size() - 1) / 2;
    for (const std::string_view name : tabNames) {
        add<Tab>(ui, name, Vec2{tabX, 0}, [onpress, name] { onpress(name); });
        tabX += tabPitch;
    }
}

Tab& TabBar::tab(std::string_view name) const {
    // The name has to belong to a tab, because the result of the search is used as a Tab straight
    // away.
    return dynamic_cast<Tab&>(*find(name));
}

void TabBar::select(std::string_view name) {
    for (const std::string_view each : tabNames) {
        // Every tab is set, not just the new one, so the tab that was lit before goes out.
        tab(each).current(each == name);
        // For a name that matches no tab the mark stays where it was.
        if (each == name) menuMark_.x = tab(each).x;
    }
}

}  // namespace tilepop
