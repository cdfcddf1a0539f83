/*
 * Carries a tab's page from its opening to its removal. A page that is left drops its requests
 * and, if it has drawn something, stays beneath the next one until that calls `startAfresh`.
 */
#include "scenes/team/tabPage.hpp"

#include "core/windows/dim.hpp"

namespace tilepop::team {

TabPage::TabPage(Shell& shell, const ContentFrame& frame)
    : PageTools{shell}, frame_{frame}, drawing_{add()}, loading_{kit_.loading(*this, frame.cc)} {}

void TabPage::leave() {
    endEditing();
    replies_.reset();
    loading_.stop();
    if (drawing_.numChildren() == 0) kill();
}

void TabPage::die() {
    // The requests go first, so that no answer draws into a dying page.
    replies_.reset();
    Group::die();
}

// The earlier pages are the siblings before this one. The loop relies on `kill` taking a child out
// of its parent at once.
void TabPage::startAfresh() {
    while (parent() && &parent()->child(0) != this) parent()->child(0).kill();
    drawing_.clear();
}

void TabPage::panel(float extraHeight) {
    Group& background = drawing_.add();
    kit_.panelBG(background, "info-bg", {680, 70}, {.pos = {0, 168 + extraHeight}, .align = byTop});
    kit_.panelBG(background, "tab-panel", {700, 200 + extraHeight}, {.align = byTop});
    swallowTouches(background);
}

Label& TabPage::addStatusLine(const std::string& text) {
    return ui_.createText(drawing_, {.text = text, .y = 211, .size = 26, .font = FONT::pRegular, .w = 630});
}

}  // namespace tilepop::team
