#include "engine/audio/mixer.hpp"

#include "engine/audio/sound.hpp"
#include "engine/diagnostics.hpp"
#include "engine/ports/files.hpp"
#include "engine/ports/speaker.hpp"

#include <algorithm>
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

/// A sound on its way to the speaker.
struct Voice {
    std::shared_ptr<Sound> sound;
    double frame = 0;
    int loops = 0;
    float gain = 0;

    /// Adds itself to interleaved stereo samples, its gain gliding to `target` so that changes do not click.
    void mixInto(std::span<float> mix, float target) {
        const double pace = static_cast<double>(sound->rate()) / Speaker::sampleRate;
        const float glide = (target - gain) * 2 / static_cast<float>(mix.size());
        std::size_t done = 0;
        while (sound && done < mix.size()) {
            const auto first = static_cast<std::size_t>(frame);
            const auto source = sound->framesFrom(first);
            if (source.empty()) repeatOrEnd();
            for (std::size_t at = 0; at < source.size() && done < mix.size(); done += 2) {
                gain += glide;
                mix[done] += source[at] * gain;
                mix[done + 1] += source[at + 1] * gain;
                frame += pace;
                at = (static_cast<std::size_t>(frame) - first) * 2;
            }
        }
    }

    void repeatOrEnd() {
        if (loops == 0 || frame == 0) sound.reset();
        if (loops > 0) --loops;
        frame = 0;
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

std::optional<int> Mixer::play(std::shared_ptr<Sound> sound, PlayOptions options) {
    int number = options.channel.value_or(reserved_ + 1);
    while (!options.channel && isPlaying(number)) ++number;
    Channel* channel = find(number);
    if (!sound || !channel) return std::nullopt;

    stop(number);
    channel->playing = true;
    channel->left = options.loops < 0 ? std::nullopt : std::optional{sound->duration() * (options.loops + 1)};
    channel->onComplete = std::move(options.onComplete);
    if (options.owner && channel->onComplete) channel->onComplete = options.owner->guard(channel->onComplete);
    const auto start = static_cast<double>(sound->bookmark());
    if (speaker_) channel->voice = {std::move(sound), start, options.loops, channel->volume * master_};
    return number;
}

void Mixer::stop(int number) {
    if (Channel* channel = find(number)) {
        channel->voice = {};
        finish(*channel);
    }
}

bool Mixer::isPlaying(int channel) const {
    return channel >= 1 && channel <= channelCount && channels_[channel - 1].playing;
}

float Mixer::volume(int channel) const {
    return channel >= 1 && channel <= channelCount ? channels_[channel - 1].volume : 0;
}

void Mixer::volume(int number, float volume) {
    if (Channel* channel = find(number)) {
        channel->volume = volume;
        channel->fade.reset();
    }
}

void Mixer::fade(int number, float volume, Millis time) {
    if (Channel* channel = find(number)) channel->fade = {volume, time, false};
}

void Mixer::fadeOut(int number, Millis time) {
    if (Channel* channel = find(number)) channel->fade = {0, time, true};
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
    }
    output_.resize(mix_.size());
    std::transform(mix_.begin(), mix_.end(), output_.begin(), limited);
    speaker_->play(output_);
}

}  // namespace tilepop
