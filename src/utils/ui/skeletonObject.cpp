/*
 * Loads skeleton documents, puts them on display and moves them on in each frame. Skeletons caches
 * the loaded assets and tracks its objects by handle, while the parent group holds the objects
 * themselves. On a frame event it drops dead handles, then advances every object that is not
 * paused, which passes the step to the view.
 */
#include "utils/ui/skeletonObject.hpp"

#include "engine/display/skeletonView.hpp"
#include "engine/engine.hpp"

namespace tilepop {

SkeletonObject::SkeletonObject(Engine& engine, const SkeletonAsset& asset, const SkeletonOptions& options)
    : groupId{options.groupId}, view_{add<SkeletonView>(engine, asset)} {
    position({options.x, options.y});
    if (!options.skin.empty()) setSkin(options.skin);
    state().defaultMix = options.defaultMix;
    for (const auto& [from, to, time] : options.mixes) state().setMix(from, to, time);
    // onComplete is looked up when an animation completes, so it can be assigned or replaced after
    // construction.
    state().onComplete = guard([this](const TrackEntry& entry) { call(onComplete, entry.animation); });
    // Comes last, so the skin, the mixes and the completion hook are in place before the first
    // animation starts.
    if (!options.animation.empty()) setAnimationByName(0, options.animation, options.loop);
}

Skeleton& SkeletonObject::skeleton() {
    return view_.skeleton;
}

AnimationState& SkeletonObject::state() {
    return view_.state;
}

void SkeletonObject::setSkin(std::string_view skin) {
    skeleton().setSkin(skin);
}

void SkeletonObject::setAnimationByName(int track, std::string_view animation, bool loop) {
    state().setAnimation(track, animation, loop);
}

void SkeletonObject::addAnimationByName(int track, std::string_view animation, bool loop, Seconds delay) {
    state().addAnimation(track, animation, loop, delay);
}

void SkeletonObject::clearTrack(int track) {
    state().clearTrack(track);
}

void SkeletonObject::advance(Seconds step) {
    view_.advance(step);
}

Skeletons::Skeletons(Engine& engine) : engine_{engine} {
    engine.events.listen<FrameEvent>(*this, [this](const FrameEvent& frame) { advance(frame.step); });
}

SkeletonAssetPtr Skeletons::createSkeletonData(const std::string& dir, const std::string& name, float scale) {
    // The scale is part of the key, so one document at scales 1 and 0.5 is loaded twice. The
    // lookup creates an empty entry; should loading throw, it stays empty and the next call tries
    // again.
    SkeletonAssetPtr& asset = assets_[{dir + name, scale}];
    if (!asset) {
        const std::string atlas = name + (engine_.screen.highResolution() ? "@2x" : "") + ".atlas.txt";
        asset = std::make_shared<SkeletonAsset>(SkeletonAsset::load(engine_, dir, atlas, name + ".json", scale));
    }
    return asset;
}

SkeletonObject& Skeletons::create(Group& parent, const SkeletonAssetPtr& asset, const SkeletonOptions& options) {
    auto& object = parent.add<SkeletonObject>(engine_, *asset, options);
    live_.emplace_back(object);
    return object;
}

// Without a groupId every live object goes. The handles stay in the list until the next advance,
// so the loop does not change the list itself.
void Skeletons::destroyAll(std::optional<std::string_view> groupId) {
    for (const auto& object : live_) {
        if (object && (!groupId || object->groupId == *groupId)) object->destroy();
    }
}

void Skeletons::advance(Seconds step) {
    std::erase_if(live_, [](const auto& object) { return !object; });
    // By index: a hook may make new objects, which start to move in the next frame.
    const std::size_t count = live_.size();
    for (std::size_t index = 0; index < count; ++index) {
        // Tested again although dead handles were just dropped, because the hook of an earlier
        // object may have destroyed this one.
        SkeletonObject* object = live_[index].get();
        if (object && !object->paused()) object->advance(step);
    }
}

}  // namespace tilepop
