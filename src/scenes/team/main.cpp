/*
 * Builds the tabbed team screen once and puts a freshly made page under the tab strip whenever a
 * tab is chosen. Button presses, tab requests sent by other code, the scene's activation and a
 * connection that comes while it is active all meet in `tab`. That method checks the level lock,
 * restyles the buttons, lets the earlier pages leave, and only then adds and opens the new page.
 * The chosen tab is remembered, so a return to the scene or a request without a name builds the
 * same tab again.
 */
#include "scenes/team/main.hpp"

#include "core/windows/dim.hpp"
#include "scenes/team/edit.hpp"
#include "scenes/team/list.hpp"
#include "scenes/team/search.hpp"
#include "scenes/team/top.hpp"

#include <algorithm>

namespace tilepop::team {
namespace {

// The strip's origin lies this far below the top of the page, and `VS` takes the same amount off
// the page's height, so both must keep using this one value.
constexpr float stripRoom = 100;

struct TabLayout {
    Tab tab;
    float x;
    float width;
    const char* labelKey;  ///< Without one, it shows a magnifying glass.
};

// Centres and widths: the tabs span -315 to -65, -45 to 205 and 220 to 300. `Tab::edit` has no
// entry, so its page has to be shown under another tab, as the alternative in `tab`.
constexpr TabLayout tabLayouts[] = {
    {Tab::team, -190, 250, "team.my"},
    {Tab::top, 80, 250, "team.top"},
    {Tab::search, 260, 80, nullptr},
};

}  // namespace

TeamScene::TeamScene(Shell& shell)
    : PageTools{shell},
      log_{ui_.log.px("scenes.team.main")},
      page_{kit_.pageCC(*this)},
      strip_{vo_.list(page_, {.pos = {0, page_.S.top + stripRoom}})},
      content_{strip_.add()},
      noConnection_{addNotice(ui_.LOC("menu.noconnection"))},
      minLevel_{addNotice(ui_.LOC("team.minlevel", {{"n", std::max(kit_.config().level, 1)}}))} {
    createBgFade(ui_, *this).toBack();
    addTabButtons();
    kit_.panelBG(content_, "tab-panel", {720, 300}, {.align = byTop});
    // The buttons were added after the content group, so without this they would all draw over its
    // panel. `showChosen` later lifts just the chosen one above it.
    content_.toFront();
    // Sets the first visibility by hand, as the listener below hears only later changes. The scene
    // is not active yet, so no page is built here.
    connected(shell.data.connected());

    shell.data.listen<Data::Connected>(*this, [this](const Data::Connected& event) {
        log_.debug("connected", event.connected);
        connected(event.connected);
    });
    // A request without a name, such as `OwnerPage::dismiss` sends, rebuilds the current tab.
    shell.engine.events.listen<TabRequest>(
        *this, [this](const TabRequest& request) { tab(request.name.value_or(tab_), request.alternative); });
}

void TeamScene::addTabButtons() {
    for (const TabLayout& layout : tabLayouts) {
        // The layout may be captured by reference because it is an element of a static table,
        // which outlives the buttons.
        const auto press = [this, &layout](VoButton&) {
            ui_.audio.play("menuclick");
            tab(layout.tab);
        };
        VoButton& button = vo_.button(strip_, {.pos = {layout.x, 0}}, {.press = press});
        const auto addLook = [&](const char* image, bool hide) -> Node* {
            return &vo_.image3x1(
                button, {.image = image, .width = layout.width, .side = 0.5, .align = Vec2{0.5f, 1}, .hide = hide});
        };
        TabButton made{layout.tab, &button, addLook("res/team/tab-e.png", true), addLook("res/team/tab-d.png", false)};
        if (layout.labelKey) {
            made.label = &ui_.createText(button, {.text = ui_.LOC(layout.labelKey),
                                                  .size = 40,
                                                  .color = rgb(0xEADCCF),
                                                  .shadow = dropShadow,
                                                  .w = layout.width - 40});
        } else {
            made.label = &addPicture(button, "tab-search");
        }
        made.label->y = -33;
        made.label->alpha = 0.5f;
        buttons_.push_back(made);
    }
}

Group& TeamScene::addNotice(const std::string& text) {
    Group& notice = vo_.list(page_, {.hide = true});
    kit_.panelBG(notice, "window", {680, 230}, {.pos = {0, -15}});
    // The four heroes' emblems fan out over the upper edge.
    float place = -1.5f;
    for (const char* emblem : {"pic-2", "pic-1", "pic-3", "pic-4"}) {
        // With `place` at -1.5, -0.5, 0.5 and 1.5, the emblems stand at x -187.5, -62.5, 62.5 and
        // 187.5. The square lowers the outer two to -132 against -148 for the inner two, and the
        // tilt runs from -10.5 to 10.5.
        kit_.icon(notice, emblem, {125 * place, -150 + 8 * place * place}, 1.25f).rotation = 7 * place;
        ++place;
    }
    ui_.createText(notice,
                   {.text = text, .size = 48, .shadow = dropShadow, .width = 620, .text_align = TextAlign::center});
    return notice;
}

void TeamScene::willShow(const SceneParams& /*params*/) {
    shell_.topUI.show(true);
}

void TeamScene::activate() {
    active_ = true;
    tab(tab_);
}

void TeamScene::deactivate() {
    active_ = false;
    if (current_) current_->endEditing();
}

// Below the required level both the strip and the connection notice stay hidden, so that `tab` can
// show the level notice alone. While the scene is inactive only visibility changes; the next
// activation opens the page.
void TeamScene::connected(bool flag) {
    strip_.visible = flag && kit_.enabled();
    noConnection_.visible = !flag && kit_.enabled();
    if (noConnection_.visible) minLevel_.visible = false;
    // Goes to the player's own team, not to the remembered tab.
    if (flag && active_) tab(Tab::team);
}

// Lights the tab `name` but builds the page of `alternative` if there is one. Only `name` is
// remembered, so the next plain request leaves the alternative for the tab's own page. Below the
// required level it returns early and leaves the page and the remembered tab as they were.
void TeamScene::tab(Tab name, std::optional<Tab> alternative) {
    const bool unlocked = kit_.enabled();
    strip_.visible = unlocked && !noConnection_.visible;
    minLevel_.visible = !unlocked;
    if (!unlocked) return;

    showChosen(name);
    // Walks from the last child down, so the indices still to come stay valid if a page removes
    // itself in `leave`. The cast skips the panel, which is a child too but not a page.
    for (std::size_t index = content_.numChildren(); index-- > 0;) {
        if (auto* earlier = dynamic_cast<TabPage*>(&content_.child(index))) earlier->leave();
    }
    current_ = addPage(alternative.value_or(name));
    current_->open();
    tab_ = name;
}

void TeamScene::showChosen(Tab name) {
    // Within the strip the chosen button goes above the content panel and the others behind it, so
    // the order of children changes at each choice.
    for (const TabButton& each : buttons_) {
        const bool chosen = each.tab == name;
        each.chosenLook->visible = chosen;
        each.otherLook->visible = !chosen;
        each.label->alpha = chosen ? 1 : 0.5f;
        if (chosen) {
            each.button->toFront();
        } else {
            each.button->toBack();
        }
    }
}

// Coordinates are those of the content group, whose zero is at the strip's origin, so the area
// starts at 0. A page 1000 high leaves an area of 900 with its middle at 450.
TeamScene::Area TeamScene::VS() const {
    const float areaHeight = page_.S.height() - stripRoom;
    return {content_, {{page_.S.left, 0, page_.S.right, areaHeight}, {0, areaHeight / 2}}};
}

TabPage& TeamScene::addPage(Tab name) {
    const auto [area, frame] = VS();
    switch (name) {
        case Tab::top: return area.add<TopPage>(shell_, frame);
        case Tab::search: return area.add<SearchPage>(shell_, frame);
        case Tab::edit: return area.add<Form>(shell_, frame);
        // Leaves the switch for the return below it, which thus also gives the function a result
        // on every path.
        case Tab::team: break;
    }
    return area.add<MyTeamPage>(shell_, frame);
}

}  // namespace tilepop::team
