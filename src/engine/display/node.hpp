#pragma once

#include "engine/color.hpp"
#include "engine/geometry.hpp"
#include "engine/input/inputEvents.hpp"
#include "engine/lifetime.hpp"

#include <string>
#include <vector>

namespace tilepop {

class DrawList;
class Group;

/// Where on the screen, and how opaque, an object is drawn: its own properties and all its parents' together.
struct Placement {
    Transform transform;
    float alpha = 1;
};

/// An object of the display tree. Its parent owns it; anyone else holds a `Handle`.
class Node : public Owner {
public:
    float x = 0;
    float y = 0;
    float xScale = 1;
    float yScale = 1;
    float rotation = 0;  ///< Degrees, clockwise.
    float alpha = 1;
    bool visible = true;
    /// The point of the object's bounds that stands at its position, and about which it turns and scales.
    Vec2 anchor{0.5f, 0.5f};
    /// A name to find it by among its siblings.
    std::string id;

    /// Returns true to keep the touch from whatever lies beneath. An object that is hidden or at alpha 0 gets none; a
    /// transparent picture does.
    std::function<bool(const TouchEvent&)> onTouch;
    /// Called, in the same way, after a touch that ended close to where it began.
    std::function<bool(const TouchEvent&)> onTap;

    virtual ~Node() = default;

    Vec2 position() const { return {x, y}; }
    void position(Vec2 point) { x = point.x, y = point.y; }
    void scale(float factor) { xScale = yScale = factor; }
    void scale(float horizontal, float vertical) { xScale = horizontal, yScale = vertical; }

    /// Null for the stage and for an object that was removed.
    Group* parent() const { return parent_; }
    void toFront();
    void toBack();

    /// Removes the object and all it holds, with their timers, tweens and listeners; false when it was gone already.
    /// The memory lasts until the end of the frame, so a handler may remove its own object and go on.
    bool kill();
    bool killed() const { return expired(); }
    /// A callback that removes the object if it is still there.
    Callback killer();

    /// True when it and all its parents are visible and above alpha 0.
    bool onScreen() const;

    /// The size before the object's own scale and rotation.
    float width() const { return extent().value_or(Rect{}).width(); }
    float height() const { return extent().value_or(Rect{}).height(); }
    /// The upright box around the object in content coordinates.
    Rect contentBounds() const;
    /// Converts between content coordinates and the object's own, in which a group's children are placed and a
    /// shape's centre is the origin.
    Vec2 localToContent(Vec2 point = {}) const { return toContent().apply(point); }
    Vec2 contentToLocal(Vec2 point) const;
    Transform toParent() const;
    Transform toContent() const;

    // What a new kind of object supplies.

    /// The box it fills in its own coordinates; nothing for one that fills none, such as an empty group.
    virtual std::optional<Rect> extent() const = 0;
    virtual void draw(DrawList& list, const Placement& placement) const = 0;
    /// Appends the shapes under a point of its own coordinates, topmost first.
    virtual void collectHits(Vec2 point, std::vector<Node*>& hits);
    /// Returns true when it used a turn of the mouse wheel.
    virtual bool wheel(float /*notches*/) { return false; }

protected:
    Node() = default;

    /// The point of its own coordinates that stands at its position.
    virtual Vec2 pivot() const;
    /// Ends the life of this object and of all below it.
    virtual void die() { expire(); }

private:
    friend class Group;

    Group* parent_ = nullptr;
};

}  // namespace tilepop
