#pragma once

#include "engine/display/node.hpp"

#include <string_view>

namespace tilepop {

/// Holds other objects, the first at the bottom. Widgets are subclasses of it that build their children.
class Group : public Node {
public:
    /// Normally the group's origin stands at its position. With this on, `anchor` picks a point of the box around its
    /// children (hidden ones too) instead.
    bool anchorChildren = false;

    Group() = default;

    /// Makes a new child on top of the others. A removed group gets a child that is removed from the start.
    template <class T = Group, class... Arguments>
    T& add(Arguments&&... arguments) {
        auto child = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& result = *child;
        adopt(std::move(child), children_.size());
        return result;
    }

    /// Moves an object here from wherever it is, keeping its properties: on top, or to `index` (0 is the bottom).
    /// An object that was removed stays so, and one moved into a removed group is removed.
    void insert(Node& node);
    void insert(Node& node, std::size_t index);

    /// Removes every child.
    void clear();

    std::size_t numChildren() const { return children_.size(); }
    Node& child(std::size_t index) const { return *children_[index]; }
    /// The topmost child with this `id`, or null.
    Node* find(std::string_view childId) const;

    std::optional<Rect> extent() const override;
    void draw(DrawList& list, const Placement& placement) const override;
    void collectHits(Vec2 point, std::vector<Node*>& hits) override;

protected:
    Vec2 pivot() const override;
    void die() override;

    /// Takes a removed object of this tree, to free it when nothing can be running in it.
    virtual void bury(std::unique_ptr<Node> node);

private:
    friend class Node;

    void adopt(std::unique_ptr<Node> node, std::size_t index);
    std::unique_ptr<Node> release(Node& node);

    std::vector<std::unique_ptr<Node>> children_;
};

}  // namespace tilepop
