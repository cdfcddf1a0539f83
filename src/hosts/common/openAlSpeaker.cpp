#include "hosts/common/openAlSpeaker.hpp"

#include "engine/time.hpp"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <numeric>

namespace tilepop {
namespace {

/// Enough to outlast a slow frame or two, and little enough that a pop is heard as it is seen.
constexpr std::size_t usualLead = Speaker::sampleRate * 70 / 1000;
/// A machine that keeps running dry gets its sound later, rather than with gaps. The extra wears off within a minute.
constexpr std::size_t extraPerGap = Speaker::sampleRate * 30 / 1000;
constexpr std::size_t mostExtra = Speaker::sampleRate * 180 / 1000;
constexpr std::size_t framesPerExtraFrame = 300;
constexpr std::size_t stereo = 2;

ALint ask(ALuint source, ALenum question) {
    ALint answer = 0;
    alGetSourcei(source, question, &answer);
    return answer;
}

}  // namespace

struct OpenAlSpeaker::Device {
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;

    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

OpenAlSpeaker::OpenAlSpeaker() : opening_{std::async(std::launch::async, [] { return std::make_unique<Device>(); })} {}

OpenAlSpeaker::~OpenAlSpeaker() {
    if (!device_) return;
    alSourceStop(source_);
    dropPlayedBuffers();
    alDeleteSources(1, &source_);
}

bool OpenAlSpeaker::opened() {
    if (device_) return true;
    if (!opening_.valid() || opening_.wait_for(0s) != std::future_status::ready) return false;
    std::unique_ptr<Device> device = opening_.get();
    if (!device->context || !alcMakeContextCurrent(device->context)) return false;
    device_ = std::move(device);
    alGenSources(1, &source_);
    return true;
}

std::size_t OpenAlSpeaker::room() {
    if (!opened()) return 0;
    dropPlayedBuffers();
    const std::size_t queued = std::accumulate(queuedFrames_.begin(), queuedFrames_.end(), std::size_t{0});
    const std::size_t played = std::min(static_cast<std::size_t>(ask(source_, AL_SAMPLE_OFFSET)), queued);
    const std::size_t lead = usualLead + extraLead_;
    return lead - std::min(queued - played, lead);
}

void OpenAlSpeaker::play(std::span<const std::int16_t> samples) {
    if (samples.empty() || !opened()) return;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()), sampleRate);

    // A source that ran dry has stopped, and would start again from the first buffer that it still holds.
    const ALint state = ask(source_, AL_SOURCE_STATE);
    const bool stopped = state != AL_PLAYING;
    if (stopped) dropPlayedBuffers();
    alSourceQueueBuffers(source_, 1, &buffer);
    queuedFrames_.push_back(samples.size() / stereo);
    if (stopped) alSourcePlay(source_);

    extraLead_ -= std::min(queuedFrames_.back() / framesPerExtraFrame, extraLead_);
    if (state == AL_STOPPED) extraLead_ = std::min(extraLead_ + extraPerGap, mostExtra);
}

void OpenAlSpeaker::dropPlayedBuffers() {
    for (ALint left = ask(source_, AL_BUFFERS_PROCESSED); left > 0 && !queuedFrames_.empty(); --left) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        alDeleteBuffers(1, &buffer);
        queuedFrames_.pop_front();
    }
}

}  // namespace tilepop
