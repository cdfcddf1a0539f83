/*
 * Seats an add-on in the proper layer of its cell, and on removal reports it to its kind's goal,
 * if there is one, before killing it.
 */
#include "core/gameplay/addon/addOn.hpp"

#include "core/gameplay/cell.hpp"
#include "core/gameplay/kind.hpp"
#include "core/gameplay/task.hpp"

namespace tilepop {

void AddOn::setNode(Cell& cell) {
    rememberNode(cell);
    (traits_.inTopGroup ? cell.topGroup : cell.g).insert(*this);
}

void AddOn::destroy() {
    if (Task* task = kind().correspondingTask) task->processObjRemove(*this);
    kill();
}

}  // namespace tilepop
