/*
 * Forwards to the services of the board, so that pieces and add-ons reach them without knowing
 * where they are kept, and holds the helper that moves a node between groups.
 */
#include "core/gameplay/boardObject.hpp"

#include "core/gameplay/board.hpp"
#include "core/gameplay/task.hpp"
#include "utils/ui.hpp"

namespace tilepop {

// `name_` is a view, not a copy: the text passed in has to outlive the object.
BoardObject::BoardObject(Board& board, std::string_view name) : board_{board}, kind_{board.kind(name)}, name_{name} {}

void BoardObject::taskCallback(Task& task, const FlightOptions& /*options*/) {
    task.updateText();
    task.jelly();
}

Ui& BoardObject::ui() const {
    return board_.ui;
}

Audio& BoardObject::audio() const {
    return board_.ui.audio;
}

Timers& BoardObject::timers() const {
    return board_.ui.timers;
}

Tweens& BoardObject::tweens() const {
    return board_.ui.tweens;
}

Gate& BoardObject::gate() const {
    return board_.gate;
}

Random& BoardObject::random() const {
    return board_.ui.engine.random;
}

Random& BoardObject::decor() const {
    return board_.ui.engine.decor;
}

void BoardObject::burst(const std::vector<std::string>& sets, Vec2 offset) const {
    ui().createEmitter(node().topGroup, sets, {.x = offset.x, .y = offset.y});
}

void moveInPlace(Node& node, Group& group) {
    if (node.killed()) return;
    // Has to be read before the insertion, which changes the parent. The node must have a parent
    // here.
    const Vec2 onScreen = node.parent()->localToContent(node.position());
    group.insert(node);
    node.position(group.contentToLocal(onScreen));
}

}  // namespace tilepop
