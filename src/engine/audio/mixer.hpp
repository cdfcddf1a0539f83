#pragma once

#include "engine/lifetime.hpp"
#include "engine/time.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace tilepop {

class Diagnostics;
class Files;
class Sound;
class Speaker;

struct PlayOptions {
    /// From 1; by default a free one that is not reserved.
    std::optional<int> channel;
    /// How often it is repeated; -1 until it is stopped.
    int loops = 0;
    /// Who `onComplete` belongs to.
    const Owner* owner = nullptr;
    /// Called in a later frame, when the sound has ended or was stopped.
    Callback onComplete;
};

/// Plays sounds on numbered channels and mixes them into the speaker. Channels are timed by the game's clock and not
/// by the device, so the game behaves the same with a speaker and without one.
class Mixer {
public:
    static constexpr int channelCount = 32;

    Mixer(Files& files, Speaker* speaker, Diagnostics& diagnostics);
    ~Mixer();

    /// A packaged Ogg Vorbis file, to be decoded whole. Null, and reported, when it is missing or damaged.
    std::shared_ptr<Sound> loadSound(std::string_view path);
    /// The same for a long one that is decoded as it plays, and goes on from where it was stopped.
    std::shared_ptr<Sound> loadStream(std::string_view path);
    void rewind(Sound& stream);

    /// Keeps the first `count` channels for callers that name them.
    void reserveChannels(int count) { reserved_ = count; }

    /// The channel it plays on; nothing when none is free. A named channel gives up what it was playing.
    std::optional<int> play(const std::shared_ptr<Sound>& sound, PlayOptions options = {});
    void stop(int channel);
    bool isPlaying(int channel) const;

    void masterVolume(float volume) { master_ = volume; }
    float volume(int channel) const;
    /// Ends a fade of that channel.
    void volume(int channel, float volume);
    void fade(int channel, float volume, Millis time);
    /// Fades to silence and then stops.
    void fadeOut(int channel, Millis time);

    /// Moves the channels on and feeds the speaker. The engine calls it once a frame.
    void advance(Millis step);

private:
    struct Channel;

    std::shared_ptr<Sound> load(std::string_view path, bool streamed);
    Channel* find(int channel);
    void finish(Channel& channel);
    void feedSpeaker();

    Files& files_;
    Speaker* speaker_;
    Diagnostics& diagnostics_;
    std::vector<Channel> channels_;
    std::vector<Callback> completions_;
    std::vector<float> mix_;
    std::vector<std::int16_t> output_;
    int reserved_ = 0;
    float master_ = 1;
};

}  // namespace tilepop
