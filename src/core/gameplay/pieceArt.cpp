/*
 * Holds the effects that pieces share: chained animations, fragments and splashes in a cell's top
 * layer, and flights to a goal. The images and flying art remove themselves through their killer()
 * when the effect ends, so callers need not track them. Flights finish through arrivalAt(), which
 * updates the goal's display.
 */
#include "core/gameplay/pieceArt.hpp"

#include "core/gameplay/task.hpp"

namespace tilepop {

void playThenLoop(SkeletonObject& figure, std::string_view once, std::string_view loop, int track) {
    figure.setAnimationByName(track, once, false);
    figure.addAnimationByName(track, loop, true);
}

void onNextComplete(SkeletonObject& figure, Callback done) {
    figure.onComplete = [&figure, done = std::move(done)](const std::string&) {
        figure.onComplete = {};
        done();
    };
}

void splash(const Cell& cell, const Blot& blot) {
    Ui& ui = cell.board.ui;
    Image& image = ui.placeImage(cell.topGroup, {.url = blot.image, .w = blot.size, .h = blot.size});
    image.rotation = ui.engine.decor.between(-45, 45);
    ui.tweens.to(image, {.scale = blot.growTo, .alpha = 0},
                 {.time = blot.time, .easing = Easing::inQuad, .onComplete = image.killer()});
}

void throwOff(const Cell& cell, const Debris& debris) {
    Ui& ui = cell.board.ui;
    Image& image = ui.placeImage(cell.topGroup, {.url = "res/gameplay/pieces/" + debris.image});
    image.position(debris.from);
    throwAndRemove(ui.engine, image,
                   {.time = debris.time,
                    .dir = debris.dir,
                    .dx = ui.engine.decor.range(debris.dx.first, debris.dx.second),
                    .dy = debris.rise,
                    .relativeDrop = debris.drop,
                    .xScale = debris.scale,
                    .yScale = debris.scale,
                    .rotation = debris.rotation});
}

void fadeAway(const Cell& cell, Node& art) {
    moveInPlace(art, cell.topGroup);
    cell.board.ui.tweens.to(art, {.alpha = 0}, {.time = 300ms, .onComplete = art.killer()});
}

Callback arrivalAt(Task& task, Node& art) {
    // The count is read when the flight is prepared, so the piece must have been counted before.
    // With 5 left and two pieces sent one after the other, they carry 4 and 3, and the first
    // landing shows 4 although the true count is already 3.
    return task.guard([&task, count = task.count(), remove = art.killer()] {
        task.enlarge();
        task.updateText(count);
        remove();
    });
}

void tossToGoal(Ui& ui, Task& task, Node& art, Millis wait) {
    art.visible = true;
    // Once the art is a child of the goal, the swoop can aim at 0, 0, the icon's centre, wherever
    // the panel lies.
    moveInPlace(art, task);
    // The capture calls arrivalAt() now, at the toss, and not when the swoop begins, so the count
    // shown on landing is the one at the start of the whole flight.
    const auto swoop = [&ui, &art, arrive = arrivalAt(task, art)](int dir) {
        ui.tweens.to(art, {.position = Vec2{}, .yScale = 1.5f, .rotation = dir * 720},
                     {.time = 400ms, .easing = Easing::inQuad, .onComplete = arrive});
    };
    // The wait stretches the somersault and does not delay it: a wait of 100 ms makes it 700 ms,
    // followed by the 400 ms swoop.
    throwObject(ui.engine, art, {.time = 600ms + wait, .rotation = 735, .onComplete = swoop});
}

void Overhang::draw(DrawList& list, const Placement& placement) const {
    // The handle is tested first, as the piece may be gone before its overhang. Alphas multiply:
    // 0.8 from the placement and 0.5 from the piece draw it at 0.4.
    if (piece_ && piece_->visible) Group::draw(list, {placement.transform, placement.alpha * piece_->alpha});
}

}  // namespace tilepop
