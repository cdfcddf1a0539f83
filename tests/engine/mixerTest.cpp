#include "engine/audio/sound.hpp"
#include "engine/ports/speaker.hpp"
#include "hosts/headless/headlessHost.hpp"

#include <gtest/gtest.h>

namespace tilepop {
namespace {

constexpr const char* click = "res/sounds/menuclick.ogg";

/// Takes one frame's worth of sound each frame, and keeps the loudest sample.
class Meter final : public Speaker {
public:
    int takePeak() { return std::exchange(peak_, 0); }

    std::size_t room() override { return sampleRate / 60; }
    void play(std::span<const std::int16_t> samples) override {
        for (const int sample : samples) peak_ = std::max(peak_, std::abs(sample));
    }

private:
    int peak_ = 0;
};

TEST(MixerTest, CompletionsComeOnTimeWithoutASpeaker) {
    HeadlessHost host;
    Mixer& mixer = host.engine.mixer;
    const auto sound = mixer.loadSound(click);
    ASSERT_TRUE(sound);
    int completed = 0;
    mixer.reserveChannels(2);

    EXPECT_EQ(mixer.play(sound, {.loops = 1, .onComplete = [&] { ++completed; }}), 3);
    EXPECT_EQ(mixer.play(sound, {.loops = -1, .onComplete = [&] { ++completed; }}), 4);
    host.wait(sound->duration());
    EXPECT_EQ(completed, 0);
    host.wait(sound->duration());
    EXPECT_EQ(completed, 1);

    mixer.stop(4);
    host.frames();
    EXPECT_EQ(completed, 2);
}

TEST(MixerTest, AStreamLoopsUntilItIsFadedOut) {
    Meter meter;
    HeadlessHost host{{.speaker = &meter}};
    Mixer& mixer = host.engine.mixer;
    const auto stream = mixer.loadStream(click);
    ASSERT_TRUE(stream);

    mixer.play(stream, {.channel = 1, .loops = -1});
    for (int round = 0; round < 3; ++round) {
        host.wait(stream->duration());
        EXPECT_GT(meter.takePeak(), 1000) << round;
    }

    mixer.fadeOut(1, 1s);
    host.wait(500ms);
    EXPECT_NEAR(mixer.volume(1), 0.5, 0.02);
    host.wait(600ms);
    meter.takePeak();
    host.wait(stream->duration());
    EXPECT_EQ(meter.takePeak(), 0);
    EXPECT_FALSE(mixer.isPlaying(1));
}

TEST(MixerTest, ADamagedFileIsReportedAndNotPlayed) {
    HeadlessHost host;
    host.files.put(Folder::resources, "bad.ogg", "OggS and nothing else");

    EXPECT_FALSE(host.engine.mixer.play(host.engine.mixer.loadSound("bad.ogg")));
    EXPECT_TRUE(host.system.logged("bad.ogg is not an Ogg Vorbis file"));
}

}  // namespace
}  // namespace tilepop
