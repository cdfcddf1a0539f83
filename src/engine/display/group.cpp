/*
 * Keeps the children in drawing order and passes work down to them: drawing runs from the bottom
 * up, hits and searches by name from the top down. Moving a child is a release from its old parent
 * followed by an adopt here, so the object changes owner without being destroyed.
 */
#include "engine/display/group.hpp"

#include <algorithm>

namespace tilepop {

void Group::insert(Node& node) {
    insert(node, children_.size());
}

void Group::insert(Node& node, std::size_t index) {
    if (killed()) node.kill();
    if (node.killed() || !node.parent_) return;
    // The index is counted before the release: in a group of three, bringing a child to the front
    // asks for 3, and adopt clamps that to the 2 left.
    adopt(node.parent_->release(node), index);
}

void Group::clear() {
    // Children of a killed group are dead but still held, and kill leaves such objects in place,
    // so the loop would never end.
    if (killed()) return;
    while (!children_.empty()) children_.back()->kill();
}

Node* Group::find(std::string_view childId) const {
    const auto found =
        std::find_if(children_.rbegin(), children_.rend(), [childId](const auto& node) { return node->id == childId; });
    return found == children_.rend() ? nullptr : found->get();
}

std::optional<Rect> Group::extent() const {
    std::optional<Rect> box;
    for (const auto& node : children_) {
        const auto own = node->extent();
        if (!own) continue;
        const Rect placed = node->toParent().apply(*own);
        box = box ? box->united(placed) : placed;
    }
    return box;
}

void Group::draw(DrawList& list, const Placement& placement) const {
    for (const auto& node : children_) {
        if (!node->visible || node->alpha <= 0) continue;
        node->draw(list, {placement.transform * node->toParent(), placement.alpha * std::min(node->alpha, 1.f)});
    }
}

void Group::collectHits(Vec2 point, std::vector<Node*>& hits) {
    for (auto next = children_.rbegin(); next != children_.rend(); ++next) {
        Node& node = **next;
        if (!node.visible || node.alpha <= 0) continue;
        // A child whose transform has no inverse, such as one scaled to 0, takes no touch.
        if (const auto toLocal = node.toParent().inverse()) node.collectHits(toLocal->apply(point), hits);
    }
}

Vec2 Group::pivot() const {
    return anchorChildren ? Node::pivot() : Vec2{};
}

void Group::die() {
    Node::die();
    // The children stay owned by this group and are freed with it; only their lives end here.
    for (const auto& node : children_) node->die();
}

// A root other than the stage is a widget whose constructor is still running: no frame can be using the object.
void Group::bury(std::unique_ptr<Node> /*node*/) {}

void Group::adopt(std::unique_ptr<Node> node, std::size_t index) {
    node->parent_ = this;
    if (killed()) node->die();
    const auto place = static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
    children_.insert(children_.begin() + place, std::move(node));
}

std::unique_ptr<Node> Group::release(Node& node) {
    const auto found =
        std::find_if(children_.rbegin(), children_.rend(), [&node](const auto& own) { return own.get() == &node; });
    std::unique_ptr<Node> released = std::move(*found);
    // The base of the following reverse iterator is the forward iterator to the element found.
    children_.erase(std::next(found).base());
    node.parent_ = nullptr;
    return released;
}

}  // namespace tilepop
