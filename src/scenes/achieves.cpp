/*
 * Lists the achievements and lets the player claim their prizes. Once the scene is shown, the
 * progress is copied into rows, which are sorted, drawn as panels in a scroll view and then
 * stacked by the panels' heights, so drawing must come before stacking. Pressing a panel that can
 * be claimed sends the request behind a waiting notice. The answer pays out the reward and renews
 * that row alone, which keeps its place in the list until the next load.
 */
#include "scenes/achieves.hpp"

#include "core/shell.hpp"
#include "core/widgets/achievePanel.hpp"
#include "core/widgets/fillEffect.hpp"
#include "core/windows/dim.hpp"
#include "engine/widgets/scrollView.hpp"

#include <fmt/core.h>

namespace tilepop {
namespace {

constexpr Millis fadeTime = 500ms;
/// Bounds the search for a text, since a reply may name any tier.
constexpr int highestTierWithText = 100;

/// From 0 for a finished achievement to 1 for one that can be claimed.
double nearness(const AchieveItem& item) {
    // A waiting claim wins over the progress towards the next tier.
    if (item.claim) return 1;
    // A target of zero or less also ranks as 0, which keeps the division below from dividing by
    // zero.
    if (!item.next || item.next->v.target <= 0) return 0;
    // The cast comes before the division to keep the fraction: 3 of 12 gives 0.25.
    return static_cast<double>(item.next->v.current) / item.next->v.target;
}

// The node's own killer runs when the tween ends, so a faded node does not linger unseen in the
// scene.
TweenOptions fadingAway(Node& node) {
    return {.time = fadeTime, .easing = Easing::inQuad, .onComplete = node.killer()};
}

}  // namespace

AchievesScene::AchievesScene(Shell& shell) : shell_{shell}, ui_{shell.ui} {
    createBgFade(ui_, *this);
}

void AchievesScene::willShow(const SceneParams& /*params*/) {
    shell_.topUI.show();
}

void AchievesScene::didShow(const SceneParams& /*params*/) {
    ui_.timers.delay(1ms, *this, [this] { loadAchieves(); });
}

void AchievesScene::loadAchieves() {
    // Touches stay blocked while the rows are replaced; the timer at the end lifts the block after
    // this function has returned.
    shell_.topUI.blockUI(true);
    rows_.clear();
    if (const auto progress = shell_.data.achieves.progress()) {
        for (const auto& [name, item] : progress->items) rows_.push_back({.id = name, .item = item});
    }
    // One that is not begun still comes before one that is finished.
    const auto rank = [](const Row& row) { return std::pair{nearness(row.item), row.item.next.has_value()}; };
    // The order is descending, for example 1, 0.25, 0. Being stable, the sort leaves equals in the
    // order in which the progress lists them.
    std::stable_sort(rows_.begin(), rows_.end(), [&rank](const Row& a, const Row& b) { return rank(a) > rank(b); });

    createList();
    for (Row& row : rows_) drawRow(row);
    stackRows();
    ui_.timers.delay(1ms, *this, [this] { shell_.topUI.blockUI(false); });
}

void AchievesScene::createList() {
    const BarLines& bars = shell_.topUI.bars;
    const Vec2 size{ui_.contentWidth, bars.bottom - bars.base - 355};
    // A repeated load would otherwise leave the former list under the new one.
    scroll_.kill();
    scroll_ = add<ScrollView>(shell_.engine, ScrollOptions{.size = size, .friction = 0.987f});
    scroll_->position(Vec2{ui_.originX, bars.base + 145} + size / 2);
    createMenuCaption(ui_, scroll_->content(), ui_.LOC("menu.achieves"), Vec2{size.x / 2, 90});
}

void AchievesScene::drawRow(Row& row) {
    const auto& next = row.item.next;
    const auto& reached = row.item.claim;
    AchievePanelOptions options{.caption = ui_.LOC(fmt::format("ach.{}.c", row.id))};
    if (next || reached) {
        const int target = next ? next->v.target : reached->v;
        options.description = goalText(row, target);
        // A waiting claim draws a full bar: with a target of 20 the count is 20 of 20.
        options.progress = reached ? AchieveItem::Count{target, target} : next->v;
        options.prize = (next ? next->r : reached->r).flat();
    } else {
        options.description = ui_.LOC("menu.claimed");
    }
    if (reached) {
        // The id and the tier are copied, so the handler keeps no reference into rows_, which a
        // new load clears.
        options.onpress = [this, name = row.id, tier = reached->i](AchievePanel& panel) { claim(name, tier, panel); };
    }
    // After a claim the row is drawn again, so its former panel has to go first. The new one may
    // differ in height, which is why the caller stacks the rows afterwards.
    row.panel.kill();
    row.panel = scroll_->content().add<AchievePanel>(ui_, options);
}

void AchievesScene::stackRows() {
    // Starts below the caption at 90. If the first panel is 150 high, the second is placed at 270.
    float top = 120;
    for (const Row& row : rows_) {
        row.panel->position({ui_.contentWidth / 2, top});
        top += row.panel->height();
    }
    scroll_->scrollLength(scroll_->content().height() + 100);
}

std::string AchievesScene::goalText(const Row& row, int target) const {
    const auto key = [&row](int tier) { return fmt::format("ach.{}.d{}", row.id, tier); };
    // Looks downwards for the nearest tier that has a text: at tier 7, with texts for 1 to 3 only,
    // it takes the text of tier 3.
    int tier = std::min(row.item.i, highestTierWithText);
    while (tier >= 1 && !ui_.LOC.has(key(tier))) --tier;
    return ui_.LOC(key(tier), {{"n", target}});
}

void AchievesScene::claim(const std::string& name, int tier, AchievePanel& panel) {
    // The blocker does not stop a second finger that is down already.
    if (std::exchange(claiming_, true)) return;
    panel.claim->enabled(false);
    showWaiting();
    // The panel may be gone when the answer comes, so the prize position is taken now and the
    // button is held by a handle.
    const auto done = [this, name, prizeAt = panel.prizePosition(),
                       button = Handle{panel.claim}](const Achieves::Claimed& result) {
        // The lock and the notice are released on failure too, so that the claim can be tried
        // again.
        claiming_ = false;
        hideWaiting();
        if (button) button->enabled(true);
        onClaimed(name, result, prizeAt);
        return false;
    };
    shell_.data.achieves.claim(name, tier, *this, done);
}

void AchievesScene::onClaimed(const std::string& name, const Achieves::Claimed& result, Vec2 prizeAt) {
    // Only a lost connection is explained to the player; other errors end the claim without a
    // notice.
    if (result.error == "connect") showNoConnection();
    if (result.error) return;
    // The reward is credited before the row is looked up, so it does not depend on the row still
    // being listed.
    for (const auto& [kind, amount] : result.reward.flat()) flyAndCredit(shell_, result.owed, kind, amount, prizeAt);

    const auto row = std::find_if(rows_.begin(), rows_.end(), [&name](const Row& each) { return each.id == name; });
    if (row == rows_.end() || !result.item) return;
    row->item = *result.item;
    drawRow(*row);
    stackRows();
}

void AchievesScene::showWaiting() {
    shell_.topUI.blockUI(true);
    waitingDim_ = createBgFade(ui_, *this);
    waitingText_ = addNotice("menu.claiming", 0);
    for (Node* node : {waitingDim_.get(), waitingText_.get()}) {
        ui_.tweens.from(*node, {.alpha = 0}, {.time = fadeTime, .easing = Easing::inQuad});
    }
}

void AchievesScene::hideWaiting() {
    shell_.topUI.blockUI(false);
    // A quick answer can arrive during the fade-in, whose tweens would then compete with the
    // fade-out over the same alpha.
    ui_.tweens.cancel(*waitingDim_);
    ui_.tweens.cancel(*waitingText_);
    ui_.tweens.to(*waitingDim_, {.alpha = 0}, fadingAway(*waitingDim_));
    ui_.tweens.to(*waitingText_, {.y = waitingText_->y - 20, .alpha = 0}, fadingAway(*waitingText_));
}

void AchievesScene::showNoConnection() {
    // The backing and the text share one group, so a single tween moves and fades both.
    Group& notice = add();
    // White letters would be lost on the light rows.
    createBgFade(ui_, notice, {.position = ui_.CC + Vec2{0, 50}}).size.y = 90;
    notice.insert(addNotice("menu.noconnection", 50));
    const auto leave = [this, &notice] { ui_.tweens.to(notice, {.y = notice.y - 20, .alpha = 0}, fadingAway(notice)); };
    // The notice drifts up by 10 in one second, then by 20 more while it fades, and is then
    // removed.
    ui_.tweens.by(notice, {.y = -10}, {.time = 1s, .easing = Easing::outQuad, .onComplete = leave});
}

Node& AchievesScene::addNotice(std::string_view key, float drop) {
    return ui_.createMultiText(*this, {.text = ui_.LOC(key),
                                       .x = ui_.centerX,
                                       .y = ui_.centerY + drop,
                                       .size = 48,
                                       .font = FONT::coiny,
                                       .shadow = Shadow{0, 4, COLOR::shadow1},
                                       .w = 700});
}

}  // namespace tilepop
