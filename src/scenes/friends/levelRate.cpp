/*
 * Asks the server how a score compares on a level and shows the answer as a percentage. levelRate
 * returns its group at once, still empty; the reply fills it later through showRate, or leaves it
 * empty when the rate is too low.
 */
#include "core/buttonui.hpp"
#include "core/shell.hpp"
#include "core/windows/simpleWnd.hpp"
#include "scenes/friends.hpp"
#include "utils/vo.hpp"

namespace tilepop {
namespace {

// Keeps "0%" off the screen.
constexpr double leastRateShown = 0.01;

std::string percentage(double rate) {
    constexpr double roundingAllowance = 1e-9;  // 0.29 * 100 is a hair short of 29.
    // The cast cuts off the fraction, so 0.299 gives 29%. A rate above 1 is shown as 100%.
    return std::to_string(static_cast<int>(std::min(rate, 1.0) * 100 + roundingAllowance)) + "%";
}

void addShareButton(Shell& shell, Group& row, const LevelRecord& level, const std::string& percent) {
    const std::string link = shell.data.srv().url("o/erank", {{"e", level.loc}, {"l", level.v}, {"r", percent}});
    const auto share = [&shell, link](Button&) { shell.data.fb().showDialog("link", {{"link", link}}, shell, {}); };
    // The button's place depends on the row's width, so it is added after the texts.
    createTButton(shell.ui, row,
                  {.text = shell.ui.LOC("fb.btn.share"),
                   .type = "b",
                   .x = row.width() / 2 + 60,
                   .y = 3,
                   .width = 150,
                   .onpress = share});
}

void showRate(Shell& shell, Group& group, const LevelRecord& level, bool share, const std::string& percent) {
    Ui& ui = shell.ui;
    const Vo vo{ui};
    Image& plate = createTopPanel(ui, group);
    Group& row = vo.list(group, {.pos = {plate.x, plate.y + 0.22f * plate.height()}, .align = Vec2{0.5f, 0.5f}});
    // The row has taken its place from plate.y already; moving the plate earlier would shift the
    // row as well.
    plate.y -= plate.height() / 4;

    vo.text(row, {.text = ui.LOC("team.levelrate"), .size = 36, .align = {1, 0.5f}, .w = 300, .spacing = 30});
    vo.text(row, {.text = percent, .x = 10, .y = 6, .size = 72, .color = rgb(0xFFC064), .align = {0, 0.5f}});
    if (share && shell.data.fb().isConnected()) addShareButton(shell, row, level, percent);

    // This comes last because the starting point uses the height of the filled group.
    ui.tweens.from(group, {.y = group.y - group.height(), .alpha = 0}, {.time = 300ms});
}

}  // namespace

Group* levelRate(Shell& shell, Group& parent, const LevelRecord& level, bool share, int score) {
    if (!shell.data.connected()) return nullptr;
    Group& group = parent.add();
    shell.data.qapi("getLevelRate", {{"loc", level.loc}, {"level", level.i}, {"score", score}}, group,
                    [&shell, &group, level, share](const umbo::Reply& reply) {
                        // A reply without a number counts as 0 and so shows nothing.
                        const double rate = reply["rate"].number().value_or(0);
                        if (rate >= leastRateShown) showRate(shell, group, level, share, percentage(rate));
                    });
    return &group;
}

}  // namespace tilepop
