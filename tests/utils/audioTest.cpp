/*
 * Plays sounds and music from a small catalogue and checks the outcome on the engine's mixer. The
 * fixture supplies the catalogue as a packaged file and lets a second pass before each test. Sound
 * plays are judged by whether play returns something, music by channel volume and the current
 * track's name.
 */
#include "toolkitFixture.hpp"
#include "umbo/ads/playback.hpp"

namespace tilepop {
namespace {

constexpr const char* catalogue = R"({
    "sound": {"twice": {"url": "res/sounds/result.ogg", "limit": 2},
              "spaced": {"url": "res/sounds/result.ogg", "threshold": 100},
              "lost": {"urls": ["res/sounds/none.ogg"], "limit": 1}},
    "music": {"menu": {"url": "res/music/menu.ogg"}, "game1": {"url": "res/music/game1.ogg"},
              "game2": {"url": "res/music/game2.ogg"}}})";

struct Sounds : testing::Test, Toolkit {
    Audio& audio = ui.audio;

    Sounds() : Toolkit{{.files = {{{Folder::resources, "streamingAssets/sounds.json"}, catalogue}}}} { wait(1s); }

    // Mixer channels are numbered from 1, so the last index is included.
    int playing() const {
        int count = 0;
        for (int channel = 1; channel <= Mixer::channelCount; ++channel) count += engine.mixer.isPlaying(channel);
        return count;
    }
};

TEST_F(Sounds, ALimitHoldsForDelayedPlaysTooUntilOneEnds) {
    // A delayed play takes no place until it is due: two immediate plays still fit under the limit
    // of 2. When its 50 ms are over both places are taken, so the count stays at 2.
    audio.play("twice", {.delay = 50ms});
    const auto first = audio.play("twice");
    ASSERT_TRUE(first && audio.play("twice"));
    EXPECT_FALSE(audio.play("twice"));
    wait(100ms);
    EXPECT_EQ(playing(), 2);

    audio.stop(*first);
    frames(2);
    EXPECT_TRUE(audio.play("twice"));
}

TEST_F(Sounds, NothingPlaysTooSoonSwitchedOffOrUnknown) {
    EXPECT_TRUE(audio.play("spaced"));
    wait(50ms);
    EXPECT_FALSE(audio.play("spaced"));
    wait(60ms);
    // This comes 110 ms after the first play. The refused try at 50 ms does not restart the
    // threshold of 100 ms, or only 60 ms would have passed.
    EXPECT_TRUE(audio.play("spaced"));

    EXPECT_FALSE(audio.play("lost"));
    EXPECT_FALSE(audio.play("unknown"));
    EXPECT_TRUE(missed("sound unknown"));
    audio.turnSoundOn(false);
    EXPECT_FALSE(audio.play("twice"));
}

TEST_F(Sounds, MusicFadesInAndKeepsPlayingWhileSwitchedOff) {
    audio.playMusic("menu");
    wait(500ms);
    // Asking for the track that is already playing must not restart its fade: half of the
    // one-second fade gives a volume near 0.5.
    audio.playMusic("menu");
    EXPECT_NEAR(engine.mixer.volume(1), 0.5, 0.05);

    audio.turnMusicOn(false);
    audio.playGameplayMusic();
    wait(1100ms);
    // The new track runs silently on channel 2, so switching music back on makes it audible at
    // once.
    EXPECT_EQ(playing(), 1);
    EXPECT_EQ(engine.mixer.volume(2), 0);
    audio.turnMusicOn(true);
    EXPECT_EQ(engine.mixer.volume(2), 1);

    const std::string first = audio.currentMusic();
    audio.playGameplayMusic();
    // Either track may come first, but a second call must choose the other one.
    EXPECT_THAT((std::vector{first, audio.currentMusic()}), testing::UnorderedElementsAre("game1", "game2"));
}

TEST_F(Sounds, AVideoInterruptsTheMusic) {
    audio.playMusic("menu");
    engine.events.send(umbo::Playback::start);
    wait(1100ms);
    EXPECT_EQ(playing(), 0);
    engine.events.send(umbo::Playback::end);
    EXPECT_EQ(audio.currentMusic(), "menu");
    EXPECT_FALSE(audio.continueMusic());
}

}  // namespace
}  // namespace tilepop
