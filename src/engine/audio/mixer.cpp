#include "engine/audio/mixer.hpp"

#include "engine/audio/sound.hpp"
#include "engine/diagnostics.hpp"
#include "engine/ports/files.hpp"
#include "engine/ports/speaker.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace tilepop {
namespace {

constexpr float fullScale = 32767;

/// Leaves quiet samples alone and bends loud ones towards full scale, so that many sounds at once do not crackle.
std::int16_t limited(float sample) {
    constexpr float knee = 0.7f;
    const float level = std::abs(sample) / fullScale;
    if (level <= knee) return static_cast<std::int16_t>(sample);
    const float bent = knee + (1 - knee) * std::tanh((level - knee) / (1 - knee));
    return static_cast<std::int16_t>(std::copysign(bent * fullScale, sample));
}

/// The last four samples of one side of a sound, and the smooth curve through them. Merely repeating samples to reach
/// the speaker's rate would add a harsh ring to everything.
struct Spline {
    std::array<float, 4> points{};

    void push(float sample) { points = {points[1], points[2], points[3], sample}; }

    /// `share` of the way from the second point to the third.
    float at(float share) const {
        const auto [before, from, to, after] = points;
        const float cubic = 3 * (from - to) + after - before;
        const float square = 2 * before - 5 * from + 4 * to - after;
        return from + share * (to - before + share * (square + share * cubic)) / 2;
    }
};

/// A sound on its way to the speaker.
struct Voice {
    std::shared_ptr<Sound> sound;
    std::size_t frame = 0;  // The next to be read.
    int loops = 0;
    std::optional<float> gain;
    float phase = 1;
    Spline left;
    Spline right;

    /// Adds itself to interleaved stereo samples, its gain gliding to `target` so that changes do not click.
    void mixInto(std::span<float> mix, float target) {
        const float pace = static_cast<float>(sound->rate()) / Speaker::sampleRate;
        float level = std::exchange(gain, target).value_or(target);
        const float glide = (target - level) * 2 / static_cast<float>(mix.size());
        std::span<const std::int16_t> source;
        for (std::size_t done = 0; done < mix.size(); done += 2) {
            for (; phase >= 1; --phase) {
                if (!readFrame(source)) return sound.reset();
            }
            level += glide;
            mix[done] += left.at(phase) * level;
            mix[done + 1] += right.at(phase) * level;
            phase += pace;
        }
    }

    /// Takes a frame off `source`, which it refills from the sound; false at the end of the last loop.
    bool readFrame(std::span<const std::int16_t>& source) {
        if (source.empty()) source = sound->framesFrom(frame);
        if (source.empty() && loops != 0) {
            if (loops > 0) --loops;
            frame = 0;
            source = sound->framesFrom(frame);
        }
        if (source.empty()) return false;
        left.push(source[0]);
        right.push(source[1]);
        source = source.subspan(2);
        ++frame;
        return true;
    }
};

/// The level at which a voice was cut off. It sinks to nothing in a few milliseconds, since a sudden drop is a click.
struct Remnant {
    float left = 0;
    float right = 0;

    void add(const Voice& voice) {
        if (!voice.sound || !voice.gain) return;
        left += voice.left.at(voice.phase) * *voice.gain;
        right += voice.right.at(voice.phase) * *voice.gain;
    }

    void mixInto(std::span<float> mix) {
        constexpr float decay = 0.99f;
        for (std::size_t done = 0; done < mix.size() && std::abs(left) + std::abs(right) >= 1; done += 2) {
            mix[done] += left *= decay;
            mix[done + 1] += right *= decay;
        }
    }
};

}  // namespace

struct Mixer::Channel {
    struct Fade {
        float target;
        Millis left;
        bool stops;
    };

    bool playing = false;
    std::optional<Millis> left;  // Nothing while it loops for ever.
    Callback onComplete;
    float volume = 1;
    std::optional<Fade> fade;
    Voice voice;  // Follows the speaker's clock, so it may end a little before or after `playing` does.
    Remnant remnant;
};

Mixer::Mixer(Files& files, Speaker* speaker, Diagnostics& diagnostics)
    : files_{files}, speaker_{speaker}, diagnostics_{diagnostics}, channels_(channelCount) {}

Mixer::~Mixer() = default;

std::shared_ptr<Sound> Mixer::loadSound(std::string_view path) {
    return load(path, false);
}

std::shared_ptr<Sound> Mixer::loadStream(std::string_view path) {
    return load(path, true);
}

std::shared_ptr<Sound> Mixer::load(std::string_view path, bool streamed) {
    auto bytes = files_.read(Folder::resources, path);
    auto sound = bytes ? Sound::open(std::move(*bytes), streamed) : nullptr;
    if (bytes && !sound) diagnostics_.error(std::string{path} + " is not an Ogg Vorbis file");
    if (!sound) diagnostics_.reportMissing("sound", path);
    return sound;
}

void Mixer::rewind(Sound& stream) {
    stream.rewind();
    for (Channel& channel : channels_) {
        if (channel.voice.sound.get() == &stream) channel.voice.frame = 0;
    }
}

std::optional<int> Mixer::play(const std::shared_ptr<Sound>& sound, PlayOptions options) {
    int number = options.channel.value_or(reserved_ + 1);
    while (!options.channel && isPlaying(number)) ++number;
    Channel* channel = find(number);
    if (!sound || !channel) return std::nullopt;

    stop(number);
    channel->playing = true;
    channel->left = options.loops < 0 ? std::nullopt : std::optional{sound->duration() * (options.loops + 1)};
    channel->onComplete = std::move(options.onComplete);
    if (options.owner && channel->onComplete) channel->onComplete = options.owner->guard(channel->onComplete);
    if (speaker_) channel->voice = {.sound = sound, .frame = sound->bookmark(), .loops = options.loops};
    return number;
}

void Mixer::stop(int channel) {
    if (Channel* found = find(channel)) {
        found->remnant.add(std::exchange(found->voice, {}));
        finish(*found);
    }
}

bool Mixer::isPlaying(int channel) const {
    return channel >= 1 && channel <= channelCount && channels_[channel - 1].playing;
}

float Mixer::volume(int channel) const {
    return channel >= 1 && channel <= channelCount ? channels_[channel - 1].volume : 0;
}

void Mixer::volume(int channel, float volume) {
    if (Channel* found = find(channel)) {
        found->volume = volume;
        found->fade.reset();
    }
}

void Mixer::fade(int channel, float volume, Millis time) {
    if (Channel* found = find(channel)) found->fade = {volume, time, false};
}

void Mixer::fadeOut(int channel, Millis time) {
    if (Channel* found = find(channel)) found->fade = {0, time, true};
}

Mixer::Channel* Mixer::find(int channel) {
    return channel >= 1 && channel <= channelCount ? &channels_[channel - 1] : nullptr;
}

void Mixer::finish(Channel& channel) {
    channel.playing = false;
    if (channel.onComplete) completions_.push_back(std::exchange(channel.onComplete, {}));
}

void Mixer::advance(Millis step) {
    for (int number = 1; number <= channelCount; ++number) {
        Channel& channel = *find(number);
        if (auto& fade = channel.fade; fade && fade->left > step) {
            channel.volume += (fade->target - channel.volume) * static_cast<float>(step / fade->left);
            fade->left -= step;
        } else if (fade) {
            if (fade->stops) stop(number);
            volume(number, fade->target);
        }
        if (channel.playing && channel.left && (*channel.left -= step) <= 0ms) finish(channel);
    }
    if (speaker_) feedSpeaker();
    for (const Callback& completion : std::exchange(completions_, {})) completion();
}

void Mixer::feedSpeaker() {
    mix_.assign(speaker_->room() * 2, 0);
    if (mix_.empty()) return;

    for (Channel& channel : channels_) {
        if (channel.voice.sound) channel.voice.mixInto(mix_, channel.volume * master_);
        channel.remnant.mixInto(mix_);
    }
    output_.resize(mix_.size());
    std::transform(mix_.begin(), mix_.end(), output_.begin(), limited);
    speaker_->play(output_);
}

}  // namespace tilepop
