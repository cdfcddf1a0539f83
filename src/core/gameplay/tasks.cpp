/*
 * Prepares the goals, moves and score of a level, and resets them for a replay. Goals report
 * points through incScore(), which moves the score bar and signals new stars; decMoves() closes
 * the board's input on the last move. The star count is worked out from the score by the bar, so
 * its thresholds have to be set first. tasks_ holds plain pointers to goals that live in
 * taskGroup_, and the two are filled and emptied together.
 */
#include "core/gameplay/tasks.hpp"

#include "core/cf.hpp"
#include "core/gameplay/board.hpp"
#include "core/gameplay/tasks/movesBanner.hpp"
#include "core/gameplay/tasks/scoreBar.hpp"
#include "data/goods.hpp"
#include "utils/ui.hpp"

namespace tilepop {
namespace {

constexpr float movesX = 240;
constexpr float movesRoom = 104;
constexpr float gapBetweenGoals = 10;

Label& drawMoves(Ui& ui, Group& panel) {
    ui.createText(panel, {.text = ui.LOC("game.moves"), .x = movesX, .y = 138, .w = movesRoom});
    return ui.createText(panel, {.x = movesX,
                                 .y = 77,
                                 .size = 72,
                                 .font = FONT::bernier,
                                 .color = COLOR::white,
                                 .shadow = Shadow{0, 4, COLOR::shadow1},
                                 .w = movesRoom});
}

}  // namespace

Tasks::Tasks(Ui& ui)
    : ui_{ui},
      bar_{add<ScoreBar>(ui)},
      movesText_{drawMoves(ui, *this)},
      taskGroup_{ui.createGroup(*this, {.y = 70})},
      banner_{add<MovesBanner>(ui)} {
    position({ui.CC.x + 50, ui.SO.y / 2});
}

// A level.

void Tasks::setTasks(int moves, const std::vector<TaskSpec>& goals) {
    clean();
    for (const TaskSpec& goal : goals) addTask(goal);
    layOutTasks();

    int piecesAsked = 0;
    for (const Task* task : tasks_) piecesAsked = cappedSum(piecesAsked, task->count());
    // The thresholds depend on the total asked by all goals, so they follow the creation of the
    // goals. renew() comes last because it reads initMoves_.
    bar_.setThresholds(piecesAsked, moves);
    initMoves_ = moves;
    renew();
}

void Tasks::renew() {
    for (Task* task : tasks_) task->renew();
    setMoves(initMoves_);
    score_ = 0;
    bar_.reset();
}

void Tasks::clean() {
    banner_.park();
    bar_.reset();
    taskGroup_.clear();
    tasks_.clear();
}

// Goals.

void Tasks::addTask(const TaskSpec& goal) {
    tasks_.push_back(&taskGroup_.add<Task>(ui_, *this, goal));
}

void Tasks::layOutTasks() {
    // Starting at minus one gap cancels the gap after the last goal. Three icons 65 wide give -10
    // + 3 * 75 = 215, so the row starts at -107.5 and the centres fall on -75, 0 and 75.
    float width = -gapBetweenGoals;
    for (const Task* task : tasks_) width += task->iconWidth() + gapBetweenGoals;

    float left = -width / 2;
    for (Task* task : tasks_) {
        task->x = left + task->iconWidth() / 2;
        left += task->iconWidth() + gapBetweenGoals;
    }
}

Task* Tasks::findTask(const BoardObject& object) const {
    const auto countsIt = [&object](const Task* task) { return task->spec.objName == object.name(); };
    const auto found = std::find_if(tasks_.begin(), tasks_.end(), countsIt);
    return found == tasks_.end() ? nullptr : *found;
}

bool Tasks::processColorObjRemove(BoardObject& object, int color, const FlightOptions& options) {
    // The search stops at the first goal that counts the object, so one piece is never counted by
    // two goals. Goals that are met or want another colour are passed over.
    return std::any_of(tasks_.begin(), tasks_.end(), [&](Task* task) {
        return task->spec.objName == object.name() && task->processObjRemove(object, color, options);
    });
}

bool Tasks::areTasksFulfilled() const {
    // True for an empty list as well, so a level without goals is fulfilled from the start.
    return std::all_of(tasks_.begin(), tasks_.end(), [](const Task* task) { return task->isDone(); });
}

Group& Tasks::copyTasksVisuals(Group& parent) const {
    Group& row = parent.add();
    // Each copy keeps the goal's own x and y, so the new row has the same layout without being
    // laid out again.
    for (const Task* task : tasks_) task->copyVisuals(row);
    return row;
}

// Moves.

void Tasks::setMoves(int moves) {
    // Negative numbers become 0, so spending a move at 0 stays at 0.
    moves_ = std::max(moves, 0);
    movesText_.setText(moves_);
}

void Tasks::decMoves() {
    setMoves(moves_ - 1);
    // Without a board the count still changes, but there is no input to close and no banner to
    // fly.
    if (!board) return;
    if (moves_ == 0) board->gate.isBlocked = true;
    // The equality makes the banner fly on reaching that number, not on every move below it. It is
    // left out when the game is already over.
    if (moves_ == MovesBanner::movesLeft && !board->ending.isGameOver()) banner_.fly();
}

Vec2 Tasks::movesPosition() const {
    return position() + movesText_.position();
}

// The score.

void Tasks::incScore(int points) {
    // Stars are compared before and after the points. A gain that crosses two thresholds at once
    // calls onStar once, so a listener should read the total and not add one per call.
    const int stars = getStarsCount();
    score_ = cappedSum(score_, points);
    bar_.show(score_);
    if (getStarsCount() > stars) call(onStar);
}

int Tasks::getStarsCount() const {
    return bar_.starsFor(score_);
}

}  // namespace tilepop
