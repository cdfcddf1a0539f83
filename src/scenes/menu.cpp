/*
 * Leads from a grid of episodes to a grid of that episode's levels, and from there into the
 * gameplay scene. Both grids are drawn by the same method into one group, so drawing either
 * removes the other. A touched cell hands its number, counted from 1, to the callback of its grid,
 * which decides what comes next. The grid is built when the scene is about to show and killed once
 * it is hidden, while the backdrop and the "home" button stay.
 */
#include "scenes/menu.hpp"

#include "core/buttonui.hpp"
#include "core/shell.hpp"
#include "core/widgets/episodeImage.hpp"
#include "core/windows/dim.hpp"
#include "engine/display/rectangle.hpp"
#include "scenes/gameParams.hpp"
#include "umbo/core.hpp"

namespace tilepop {
namespace {

constexpr int columns = 5;
constexpr float cellPitch = 130;
constexpr Color episodeColor{0.2f, 0.6f, 0.3f};
constexpr Color levelColor{0.5f, 0.5f, 0.5f};

// Takes the highest key and not the number of entries: keys "1", "2" and "7" give 7, and so cells
// for 3 to 6 as well. A key that is no whole number counts as 0, and without any numbered key the
// grid stays empty.
int lastEpisode(const Data& data) {
    const ConfigRecord layouts = data.config("layouts");
    int last = 0;
    for (const auto& episode : layouts.data.members()) {
        last = std::max(last, static_cast<int>(umbo::wholeNumber(episode.key).value_or(0)));
    }
    return last;
}

// Boosters in `chosen` are added to those of the power bar, so 1 there and 2 chosen make 3. A
// replay passes on just the newly chosen ones, since this function reads the bar again.
void playForFree(Shell& shell, const LevelRecord& level, const Amounts& chosen = {}) {
    Amounts bonuses = shell.IGNORE_BOOSTER_BAR ? Amounts{} : shell.powerBar.power();
    for (const auto& [booster, count] : chosen) bonuses[booster] += count;

    // Holds a copy of the level, because the callback runs long after the caller's record may be
    // gone.
    const auto replay = [&shell, level](const Amounts& boosters) {
        // The result window has to close before the level under it starts anew.
        shell.ui.timers.delay(10ms, shell, [&shell, level, boosters] { playForFree(shell, level, boosters); });
        return true;
    };
    const GameParams params{.level = level, .bonuses = bonuses, .onstart = replay};
    shell.engine.scenes.gotoScene("scenes.gameplay",
                                  {.effect = SceneEffect::crossFade, .time = 400ms, .params = params});
}

}  // namespace

LevelPickerScene::LevelPickerScene(Shell& shell) : shell_{shell}, ui_{shell.ui} {
    createBgFade(ui_, *this, {.color = COLOR::topX, .alpha = 1});  // The art leaves room for the bars.
    getEpisodeImage(ui_, *this, shell.getEpisode());
    addBottomButton(*this, "home", [this] { shell_.topUI.openPage("home"); });
}

void LevelPickerScene::willShow(const SceneParams& /*params*/) {
    shell_.topUI.show(false);
    showEpisodes();
}

void LevelPickerScene::showEpisodes() {
    drawGrid(lastEpisode(shell_.data), episodeColor, [this](int episode) { showLevels(episode); });
}

void LevelPickerScene::showLevels(int episode) {
    const Game& game = shell_.data.game;
    drawGrid(static_cast<int>(game.location(episode).size()), levelColor, [this, &game, episode](int place) {
        // Turns a place in the episode into a level number, counting back from the episode's last
        // level. If that has `v` 40 and `i` 20, places 1 to 20 give levels 21 to 40. This needs
        // the numbers within an episode to run without gaps.
        const LevelRecord last = game.locMaxLevel(episode);
        playForFree(shell_, game.level(last.v - last.i + place));
    });
    // Belongs to the grid, at the same spot as "home", and so disappears when the next grid is
    // drawn.
    addBottomButton(*grid_, "back", [this] { showEpisodes(); });
}

void LevelPickerScene::drawGrid(int cells, Color color, const std::function<void(int number)>& pick) {
    grid_.kill();
    grid_ = add();
    // Index 7 lands in column 2 of row 2, at x 375 and y 260, and shows the number 8.
    for (int index = 0; index < cells; ++index) {
        const int column = index % columns;
        const int row = 1 + index / columns;
        Group& cell = ui_.createGroup(*grid_, {.x = column * cellPitch + 115, .y = row * cellPitch});
        auto& square = cell.add<Rectangle>(Vec2{50, 50});
        square.fill = color;
        square.strokeWidth = 2;
        ui_.createText(cell, {.text = index + 1, .size = 16, .font = std::string{}});
        // Copies `pick`, as the reference ends with this method. Reacting to the first phase alone
        // makes one touch pick once.
        cell.onTouch = [pick, index](const TouchEvent& event) {
            if (event.phase == TouchPhase::began) pick(index + 1);
            return true;
        };
    }
}

void LevelPickerScene::addBottomButton(Group& parent, const std::string& label, Callback action) {
    createHButton(ui_, parent,
                  {.text = label,
                   .type = "b",
                   .x = ui_.CC.x,
                   .y = ui_.SS.y - 100,
                   .width = 100,
                   .onpress = [action = std::move(action)](Button&) { action(); }});
}

}  // namespace tilepop
