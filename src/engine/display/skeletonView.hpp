#pragma once

#include "engine/display/node.hpp"
#include "engine/render/picture.hpp"
#include "engine/skeleton/animationState.hpp"

namespace tilepop {

class Engine;

/// A skeleton's data with the pictures of its atlas. Cheap to copy.
struct SkeletonAsset {
    std::shared_ptr<const SkeletonData> data;
    std::vector<Picture> pages;
    std::string path;

    /// Reads packaged files of `folder`, which ends in "/". What is missing or damaged is reported and gives a figure
    /// without parts, whose animations complete at once.
    static SkeletonAsset load(Engine& engine, const std::string& folder, const std::string& atlasFile,
                              const std::string& documentFile, float scale);
};

/// An animated skeleton in the display tree, with its origin at the object's position.
class SkeletonView : public Node {
public:
    mutable Skeleton skeleton;
    mutable AnimationState state;
    Color tint;

    SkeletonView(Engine& engine, SkeletonAsset asset);

    /// Moves the animations on. Their hooks run in here, and may remove this object.
    void advance(Seconds step) { state.update(step); }

    const std::string& path() const { return asset_.path; }

    std::optional<Rect> extent() const override;
    void draw(DrawList& list, const Placement& placement) const override;

protected:
    Vec2 pivot() const override { return {}; }

private:
    /// The pose is worked out only when it is looked at, so that unseen figures cost next to nothing.
    const Skeleton& posed() const;

    SkeletonAsset asset_;
};

}  // namespace tilepop
