#pragma once

#include "engine/lifetime.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/time.hpp"

#include <deque>
#include <map>

namespace tilepop {

/// One playing of an animation, as the hooks hear of it.
struct TrackEntry {
    int track = 0;
    /// The animation's name.
    std::string animation;
    bool loop = false;
};

/// Plays animations on numbered tracks, queues them and fades from one to the next.
///
/// The hooks are called when the operation that caused them has done its work, one at a time and in order. A hook may
/// replace itself, change the tracks or destroy the state.
class AnimationState {
public:
    using Hook = std::function<void(const TrackEntry&)>;

    /// The entry has become the current one of its track.
    Hook onStart;
    /// Another entry has taken its place; it may still be fading out.
    Hook onInterrupt;
    /// It no longer shows.
    Hook onEnd;
    /// It has reached its end, which a looping one does every time round.
    Hook onComplete;
    /// The last that is heard of any entry, even of one that never left the queue.
    Hook onDispose;
    std::function<void(const TrackEntry&, const std::string& event)> onEvent;
    /// Hears of an animation that the data lacks. It plays as one without length, so that nobody waits for ever.
    std::function<void(const std::string& message)> onProblem;

    /// How long a fade takes between animations that have no time of their own.
    Seconds defaultMix{0};

    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_{std::move(data)} {}

    void setMix(const std::string& from, const std::string& to, Seconds time) { mixes_[{from, to}] = time; }

    /// Plays it now, and drops what was queued on the track.
    void setAnimation(int track, std::string_view name, bool loop);

    /// Plays it `delay` after the last animation of the track next completes, or after now if there is none to wait
    /// for.
    void addAnimation(int track, std::string_view name, bool loop, Seconds delay = {});

    void clearTrack(int track);
    void clearTracks();

    /// What the track is playing or holding the last frame of; null for an empty track.
    const TrackEntry* current(int track) const;

    void update(Seconds step);

    /// Poses a skeleton of the same data: the setup pose, then each track from the lowest up.
    void apply(Skeleton& skeleton);

private:
    struct Playback {
        TrackEntry entry;
        const SkeletonAnimation* animation = nullptr;
        /// While it is queued: the `time` of the playback before it at which it takes over.
        Seconds cue{0};
        /// Since it began; negative during a delay on an empty track.
        Seconds time{0};
        Seconds fadeIn{0};
        Seconds roundStart{0};
        std::size_t nextEvent = 0;
        bool finished = false;

        Seconds duration() const { return Seconds{animation->duration}; }
        Seconds roundEnd() const { return roundStart + duration(); }
        bool repeats() const;
        void apply(SkeletonPose& pose) const;
    };

    struct Track {
        /// The last is the current one; those before it are fading out.
        std::vector<Playback> shown;
        std::deque<Playback> queue;
    };

    enum class Happening { start, interrupt, end, complete, dispose, event, problem };

    struct Notice {
        Happening happening;
        TrackEntry entry;
        std::string text;
    };

    Playback prepare(int track, std::string_view name, bool loop);
    void start(Track& track, Playback playback);
    void advance(Track& track, Seconds step);
    void advanceTo(Playback& playback, Seconds time);
    void retireFadedOut(Track& track);
    void retire(Track& track, std::size_t count);
    void dropQueue(Track& track);
    void clear(Track& track);
    void applyFading(const Track& track, SkeletonPose& pose);

    void note(Happening happening, const Playback& playback, std::string text = {});
    /// The state may be gone when this returns.
    void deliverNotices();
    void deliver(const Notice& notice);

    std::shared_ptr<const SkeletonData> data_;
    std::map<std::pair<std::string, std::string>, Seconds> mixes_;
    std::map<int, Track> tracks_;
    std::deque<Notice> notices_;
    bool delivering_ = false;
    Scope life_;
    /// Room for the two sides of a fade, kept so that no frame allocates.
    SkeletonPose lowerTracks_;
    SkeletonPose incoming_;
};

}  // namespace tilepop
