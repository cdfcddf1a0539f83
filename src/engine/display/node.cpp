/*
 * Places an object among its parents and takes it out of the tree. Coordinates are converted by
 * chaining transforms up to the root, and kill climbs the same way to find who buries the object.
 */
#include "engine/display/node.hpp"

#include "engine/display/group.hpp"

namespace tilepop {

void Node::toFront() {
    if (parent_) parent_->insert(*this);
}

void Node::toBack() {
    if (parent_) parent_->insert(*this, 0);
}

bool Node::kill() {
    if (killed() || !parent_) return false;

    // The root must be found first, because release clears parent_.
    Group* root = parent_;
    while (root->parent_) root = root->parent_;
    std::unique_ptr<Node> self = parent_->release(*this);
    die();
    // Group's own bury frees the object at once, so no member may be touched after this call.
    root->bury(std::move(self));
    return true;
}

Callback Node::killer() {
    return guard([this] { kill(); });
}

bool Node::onScreen() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible || node->alpha <= 0) return false;
    }
    return !killed();
}

Rect Node::contentBounds() const {
    return toContent().apply(extent().value_or(Rect{}));
}

Vec2 Node::contentToLocal(Vec2 point) const {
    const auto inverse = toContent().inverse();
    return inverse ? inverse->apply(point) : Vec2{};
}

Transform Node::toParent() const {
    Transform transform = Transform::place({x, y}, rotation, {xScale, yScale});
    // Moves the origin so that the pivot lands on the position: unscaled and unturned, a pivot of
    // {50, 0} puts the origin at x - 50.
    transform.origin -= transform.applyToOffset(pivot());
    return transform;
}

Transform Node::toContent() const {
    return parent_ ? parent_->toContent() * toParent() : toParent();
}

void Node::collectHits(Vec2 point, std::vector<Node*>& hits) {
    const auto box = extent();
    if (box && box->contains(point)) hits.push_back(this);
}

Vec2 Node::pivot() const {
    return extent().value_or(Rect{}).pointAt(anchor);
}

}  // namespace tilepop
