#pragma once

#include "engine/display/group.hpp"
#include "engine/time.hpp"
#include "utils/values.hpp"

#include <map>

namespace tilepop {

class AnimationState;
class Engine;
class Skeleton;
class SkeletonView;
struct SkeletonAsset;

using SkeletonAssetPtr = std::shared_ptr<const SkeletonAsset>;

struct AnimationMix {
    std::string from;
    std::string to;
    Seconds time;
};

struct SkeletonOptions {
    /// For `loadSkeleton`: the folder, ending in "/", and the name that the document and its atlas share.
    std::string dir;
    std::string name;
    Number x = 0;
    Number y = 0;
    Number scale = 1;       ///< For `loadSkeleton`: what every length of the document is multiplied by.
    std::string animation;  ///< Starts on track 0.
    bool loop = true;
    std::string skin;
    std::vector<AnimationMix> mixes;
    Seconds defaultMix{};
    std::string groupId = "board";
};

/// An animated skeleton. Like any display object it goes with its parent.
class SkeletonObject : public Group {
public:
    /// What `destroyAllSkeletons` knows it by.
    std::string groupId;
    /// Each time an animation completes, a looping one at the end of every loop.
    std::function<void(const std::string& animation)> onComplete;

    SkeletonObject(Engine& engine, const SkeletonAsset& asset, const SkeletonOptions& options);

    /// For bones, and for the hooks other than completion.
    Skeleton& skeleton();
    AnimationState& state();

    void setSkin(std::string_view skin);
    void setAnimationByName(int track, std::string_view animation, bool loop);
    /// Queues an animation after the current one.
    void addAnimationByName(int track, std::string_view animation, bool loop, Seconds delay = {});
    void clearTrack(int track);

    /// Moves the animation on and shows the new pose.
    void advance(Seconds step);
    bool paused() const { return paused_; }
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    void destroy() { kill(); }

private:
    SkeletonView& view_;
    bool paused_ = false;
};

/// Loads skeletons, and moves the live ones on in every frame.
class Skeletons : public Owner {
public:
    explicit Skeletons(Engine& engine);

    /// Reads `dir` + `name` + ".json" with the atlas that suits the screen. Each is read only once.
    SkeletonAssetPtr createSkeletonData(const std::string& dir, const std::string& name, float scale);
    SkeletonObject& create(Group& parent, const SkeletonAssetPtr& asset, const SkeletonOptions& options);
    void destroyAll(std::optional<std::string_view> groupId);

private:
    void advance(Seconds step);

    Engine& engine_;
    std::map<std::pair<std::string, float>, SkeletonAssetPtr> assets_;
    std::vector<Handle<SkeletonObject>> live_;
};

}  // namespace tilepop
