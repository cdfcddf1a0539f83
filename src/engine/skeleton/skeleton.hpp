#pragma once

#include "engine/skeleton/skeletonData.hpp"

#include <functional>
#include <memory>
#include <span>

namespace tilepop {

/// One figure in a pose. It knows nothing of the display: it turns its pose into quads for others to draw.
class Skeleton {
public:
    struct Bone {
        /// Of its pivot from its parent's, with y pointing down and the data's scale applied. The game may move it;
        /// animations add to it.
        Vec2 position;
        /// From the bone's own space to the skeleton's, as of the last `updateWorldTransform`.
        Transform world;
    };

    struct Quad {
        /// An index into the atlas's pages.
        std::size_t page = 0;
        /// Where the top left, top right, bottom right and bottom left of `uv` go.
        std::array<Vec2, 4> corners;
        /// In shares of the page.
        Rect uv;
        Color color;
        Blend blend = Blend::normal;
    };

    /// Hears of a skin that the data lacks.
    std::function<void(const std::string& message)> onProblem;

    /// Starts in the setup pose, without a skin.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    SkeletonPose& pose() { return pose_; }

    /// "" takes the skin off. An unknown name is reported and changes nothing.
    void setSkin(std::string_view name);
    const std::string& skin() const { return data_->skins[skin_].name; }

    /// Also puts back the bones that the game has moved.
    void setToSetupPose();

    /// Null for an unknown name.
    Bone* findBone(std::string_view name);

    /// Brings the bones and the quads up to date with the pose and the skin. It allocates nothing.
    void updateWorldTransform();

    /// What is to be seen, from back to front.
    std::span<const Quad> quads() const { return quads_; }

    /// Around all the quads; nothing when there are none.
    std::optional<Rect> bounds() const;

private:
    void placeBone(std::size_t index);
    void addQuad(std::size_t slotIndex);

    std::shared_ptr<const SkeletonData> data_;
    std::size_t skin_ = 0;
    SkeletonPose pose_;
    std::vector<Bone> bones_;
    std::vector<Quad> quads_;
};

}  // namespace tilepop
