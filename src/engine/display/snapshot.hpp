#pragma once

#include "engine/display/group.hpp"

namespace tilepop {

class Texture;

/// A group whose children are first drawn into a picture of `size`, centred on its origin, so that they can be blended
/// and faded as one. It always shows them as they are now. To touches it is one shape.
class Snapshot : public Group {
public:
    Blend blend = Blend::normal;

    explicit Snapshot(Vec2 size);

    std::optional<Rect> extent() const override { return Rect::at(-size_ / 2, size_); }
    void draw(DrawList& list, const Placement& placement) const override;
    void collectHits(Vec2 point, std::vector<Node*>& hits) override;

private:
    Vec2 size_;
    mutable std::shared_ptr<Texture> target_;
};

}  // namespace tilepop
