/*
 * Tests playback without audio hardware: completions, loops, fades, resampling and damaged files.
 * The host's frames drive time, and where the sound itself matters a Meter takes the speaker's
 * place and the tests inspect the samples it was given.
 */
#include "engine/audio/sound.hpp"
#include "engine/ports/speaker.hpp"
#include "hosts/headless/headlessHost.hpp"

#include <gtest/gtest.h>

namespace tilepop {
namespace {

constexpr const char* click = "res/sounds/menuclick.ogg";

/// Takes one frame's worth of sound each frame, and keeps the left side and the loudest sample.
class Meter final : public Speaker {
public:
    std::vector<int> left;

    // Reading resets the peak, so each call covers only the sound since the one before.
    int takePeak() { return std::exchange(peak_, 0); }

    std::size_t room() override { return sampleRate / 60; }
    void play(std::span<const std::int16_t> samples) override {
        for (const int sample : samples) peak_ = std::max(peak_, std::abs(sample));
        // Samples come interleaved, left then right, so even indices are the left side; the peak
        // above covers both.
        for (std::size_t i = 0; i < samples.size(); i += 2) left.push_back(samples[i]);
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
    // Channels 1 and 2 are now kept out of the automatic choice, so the first free one is 3.
    mixer.reserveChannels(2);

    // One loop means one repeat, so this completes after two durations. The endless sound below
    // completes only when it is stopped.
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
    // Throws away the peak of the fade itself, so that the next reading covers only the time after
    // it.
    meter.takePeak();
    host.wait(stream->duration());
    EXPECT_EQ(meter.takePeak(), 0);
    EXPECT_FALSE(mixer.isPlaying(1));
}

TEST(MixerTest, SoundIsSmoothWhereItIsResampledStartedAndCutOff) {
    Meter meter;
    HeadlessHost host{{.speaker = &meter}};
    Mixer& mixer = host.engine.mixer;
    const auto tune = mixer.loadStream("res/music/menu.ogg");
    ASSERT_TRUE(tune);
    const std::vector<int>& heard = meter.left;

    mixer.play(tune, {.channel = 1});
    mixer.volume(1, 0);
    host.wait(1s);
    EXPECT_EQ(meter.takePeak(), 0) << "it began at the channel's earlier volume";

    mixer.volume(1, 1);
    meter.left.clear();
    host.wait(1s);
    std::vector<int> changes = heard;
    // Drops neighbours that are equal. Resampling by doubling each sample would leave about half
    // of them, well under the nine tenths asked for.
    changes.erase(std::unique(changes.begin(), changes.end()), changes.end());
    EXPECT_GT(changes.size(), heard.size() * 9 / 10) << "samples are repeated";

    // Stopping at a quiet moment would prove nothing, so wait for a loud sample. If the last one
    // is 2400, the next must lie between 1200 and 3600, and silence must follow within two frames.
    ASSERT_TRUE(host.waitUntil([&] { return std::abs(heard.back()) > 2000; }));
    const int last = heard.back();
    meter.left.clear();
    mixer.stop(1);
    host.frames(2);
    EXPECT_NEAR(heard.front(), last, std::abs(last) / 2.0);
    EXPECT_EQ(heard.back(), 0);
}

TEST(MixerTest, ADamagedFileIsReportedAndNotPlayed) {
    HeadlessHost host;
    host.files.put(Folder::resources, "bad.ogg", "OggS and nothing else");

    EXPECT_FALSE(host.engine.mixer.play(host.engine.mixer.loadSound("bad.ogg")));
    EXPECT_TRUE(host.system.logged("bad.ogg is not an Ogg Vorbis file"));
}

}  // namespace
}  // namespace tilepop
