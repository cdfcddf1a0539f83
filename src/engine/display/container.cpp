/*
 * Limits a group to its window: children are clipped to it, drawing stops early when the list does
 * not show it, and a touch outside reaches none of them.
 */
#include "engine/display/container.hpp"

#include "engine/render/drawList.hpp"

namespace tilepop {

void Container::draw(DrawList& list, const Placement& placement) const {
    const Rect window = placement.transform.apply(*extent());
    if (!list.shows(window)) return;
    list.pushClip(window);
    Group::draw(list, placement);
    list.pop();
}

void Container::collectHits(Vec2 point, std::vector<Node*>& hits) {
    if (extent()->contains(point)) Group::collectHits(point, hits);
}

}  // namespace tilepop
