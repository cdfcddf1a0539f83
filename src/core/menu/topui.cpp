/*
 * Holds together what surrounds the menu scenes: the episode art behind them, and the bars with
 * tabs, counters and chest above them. Data events are passed on to the widget that shows them,
 * and tab presses become scene changes. Showing or hiding covers the art and the bars as a pair,
 * though each can also be switched alone. A touch shield and a kept fade serve moments when the
 * player has to wait.
 */
#include "core/menu/topui.hpp"

#include "core/menu/update.hpp"
#include "core/shell.hpp"
#include "core/widgets/episodeImage.hpp"
#include "core/windows/alert.hpp"
#include "core/windows/dim.hpp"
#include "engine/display/rectangle.hpp"
#include "umbo/core.hpp"

namespace tilepop {
namespace {

constexpr std::string_view scenePrefix = "scenes.";
constexpr Millis pageChange = 200ms;
constexpr Millis quickFade = 100ms;

/// From 1; 0 for a scene that is no tab's.
int tabIndex(std::string_view scene) {
    // The search counts from 1 and gives 0 for a name it does not find, so 0 serves for both kinds
    // of mismatch.
    return scene.starts_with(scenePrefix) ? umbo::Array::indexOf(tabNames, scene.substr(scenePrefix.size())) : 0;
}

SceneEffect effectBetween(std::string_view from, std::string_view to) {
    if (tabIndex(from) == 0 || tabIndex(to) == 0) return SceneEffect::crossFade;
    // Pages slide as if they lay side by side in tab order: from "home" (3) to "achieves" (4) is a
    // slide to the left, and back again to the right.
    return tabIndex(from) < tabIndex(to) ? SceneEffect::slideLeft : SceneEffect::slideRight;
}

VoGroup& buildBars(Ui& ui, Group& parent, const BarLines& bars) {
    auto& layer = parent.add<VoGroup>();
    // The bars stay hidden until showOver(true).
    layer.visible = false;

    // A tall screen has room beyond the bars.
    const float margin = -ui.originY / 2;
    // Each band is 2 higher than the margin, so it reaches 1 beyond it on both sides and leaves no
    // seam. With originY at -100 the margin is 50, and the upper band covers -101 to -49.
    const auto addBand = [&](float y, Color color) {
        auto& band = layer.add<Rectangle>(Vec2{ui.contentWidth, margin + 2});
        band.position({ui.centerX, y});
        band.fill = color;
    };
    if (margin > 0) {
        addBand(ui.originY + margin / 2, COLOR::topX);
        addBand(bars.bottom + margin / 2, COLOR::bottomX);
    }

    ui.createImageRect(layer, {.image = "res/menu/common/top.png", .x = ui.centerX, .y = bars.top, .align = {0.5, 0}});
    ui.createImageRect(layer,
                       {.image = "res/menu/common/bottom.png", .x = ui.centerX, .y = bars.bottom, .align = {0.5, 1}});
    return layer;
}

}  // namespace

BarLines::BarLines(const Ui& ui) : top{ui.originY / 2 - 21}, base{top + 25}, bottom{ui.screenH - ui.originY / 2} {}

TopUI::TopUI(Shell& shell)
    : bars{shell.ui},
      group{buildBars(shell.ui, *this, bars)},
      egroup{add()},
      sparks{shell.engine.stage.add<Group>()},
      tabs{group.add<TabBar>(shell.ui, bars.bottom, [this](std::string_view name) { openPage(name); })},
      counters{group.add<Counters>(shell.ui, shell.data)},
      starChest{group.add<StarChest>(shell.ui, bars.base, sparks)},
      shell_{shell},
      blockScreen_{createTouchShield(shell.ui, *this)} {
    // The heights inside the counters are measured from this base line.
    counters.position({shell.ui.centerX, bars.base});
    // The scenes go under the bars. loadArt() then sends the art to the back, beneath the scenes.
    insert(shell.engine.scenes.stage(), 0);
    loadArt();
    blockUI(false);
    installUpdatePump(shell.engine, group);
    listenToData();
}

void TopUI::listenToData() {
    Events& events = shell_.engine.events;
    // Sets the target only, so the gold rolls to its new amount instead of jumping.
    events.listen<CurrencyEvent>(*this, [this](const auto& event) { counters.counter("gold")->toValue = event.gold; });
    events.listen<HeartsEvent>(*this, [this](const auto& event) { counters.hearts(event); });
    events.listen<StarsEvent>(*this, [this](const auto& event) { starChest.stars(event.value, event.max); });
    events.listen<AchievesEvent>(*this, [this](const auto& event) { tabs.tab("achieves").setMarker(event.claims); });
    events.listen<FrameEvent>(*this, [this](const auto& frame) {
        // Hidden bars need no updates: the countdown compares with the current time, so it is
        // right again as soon as they show.
        if (group.visible) counters.onFrame(frame.time);
    });
}

void TopUI::openPage(std::string_view name, SceneParams params) {
    tabs.select(name);
    SceneManager& scenes = shell_.engine.scenes;
    const std::string scene = std::string{scenePrefix}.append(name);
    // The effect depends on the scene being left, so its name is read before the change begins.
    scenes.gotoScene(
        scene, {.effect = effectBetween(scenes.currentName(), scene), .time = pageChange, .params = std::move(params)});
}

void TopUI::loadArt() {
    // New art takes over the visibility of the old, so loading an episode while the art is hidden
    // does not reveal it. The first art is shown.
    const bool shown = !art_ || art_->visible;
    art_.kill();
    art_ = getEpisodeImage(shell_.ui, *this, shell_.getEpisode());
    art_->toBack();
    showArt(shown);
}

void TopUI::show(bool on) {
    showArt(on);
    showOver(on);
}

void TopUI::showArt(bool on) {
    showComponent(on, *art_);
}

void TopUI::showOver(bool on) {
    const auto settle = [this, on] {
        group.visible = on;
        // Restored even when hiding, so that the next show does not start from the faded alpha.
        group.alpha = 1;
    };
    Tweens& tweens = shell_.engine.tweens;
    // A fade that was still running would otherwise finish after a new show and hide the bars
    // again.
    tweens.cancel(hiding_);
    if (on) return settle();
    hiding_ = tweens.to(group, {.alpha = 0}, {.time = quickFade, .isProtected = true, .onComplete = settle});
}

void TopUI::blockUI(bool on) {
    blockScreen_.visible = on;
}

void TopUI::keepFade(Node& dim) {
    // Only one fade is kept at a time, and a new one replaces the last.
    fade.kill();
    fade = dim;
    insert(dim);
    dim.position(shell_.ui.CC);
    shell_.engine.tweens.to(dim, {.alpha = 1}, {.time = quickFade, .isProtected = true});
}

void TopUI::removeFade() {
    if (!fade) return;
    // The node fades out first and is killed when the tween completes.
    shell_.engine.tweens.to(*fade, {.alpha = 0},
                            {.time = quickFade, .isProtected = true, .onComplete = fade->killer()});
}

bool TopUI::blocked(const std::string& reason, const std::string& support) {
    // The first call sets the flag, opens the window and returns false. Later calls return true
    // and open no second window.
    if (std::exchange(applicationblocked_, true)) return true;
    showBlocked(shell_, reason, support);
    return false;
}

void TopUI::addStars(int stars, const LevelRecord& level) {
    // The shield is still up when the stars have arrived, so whoever handles the end of this must
    // call blockUI(false).
    blockUI(true);
    starChest.flyIn(stars, [this, stars, level] {
        // The ledger is filled before the event goes out, so its listeners already find the new
        // stars there.
        shell_.data.ledger.fillStarBox(stars);
        shell_.engine.events.send(IncPowerEvent{level, stars});
    });
}

}  // namespace tilepop
