/*
 * Plays the catalogue's sounds and music through the engine's mixer. The constructor fills both
 * name maps: sounds are loaded at once, while a track holds just its path until `preloadMusic`
 * needs the stream. A sound request goes from `play` to `start`, directly or through a timer, and
 * `start` counts the running copies. Music swaps between two channels, and `rememberedTrack_`
 * carries a track from `stopMusic` to `continueMusic`.
 */
#include "utils/audio.hpp"

#include "engine/engine.hpp"
#include "umbo/ads/playback.hpp"
#include "umbo/device.hpp"
#include "utils/upgrade.hpp"

#include <fmt/core.h>

namespace tilepop {
namespace {

constexpr int musicChannels = 2;
constexpr Millis musicFade = 1000ms;
constexpr Millis androidLatency = 50ms;
constexpr std::array gameplayTracks{"game1", "game2"};

}  // namespace

Audio::Audio(Engine& engine, const umbo::Device& device, umbo::Log& log)
    : engine_{engine}, log_{log}, outputLatency_{device.platform("android") ? androidLatency : Millis{}} {
    engine.mixer.masterVolume(1);
    engine.mixer.reserveChannels(musicChannels);

    const JsonDocument catalogue = device.packagedDocument("sounds");
    for (const auto& [name, entry] : catalogue["sound"].members()) sounds_.emplace(name, loadSound(entry));
    for (const auto& [name, entry] : catalogue["music"].members()) {
        tracks_.emplace(name, Track{.url = entry["url"].text().value_or("")});
    }

    engine.events.listen<umbo::Playback>(*this, [this](umbo::Playback phase) {
        if (phase == umbo::Playback::start) {
            stopMusic();
        } else {
            continueMusic();
        }
    });
}

Audio::SoundHandler Audio::loadSound(JsonView entry) {
    // A limit of 0 means no limit, and a threshold of 0 sets no minimum gap between starts.
    SoundHandler handler{.limit = entry["limit"].integer().value_or(0),
                         .threshold = Millis{entry["threshold"].number().value_or(0)}};
    for (const JsonView url : entry["urls"].isArray() ? entry["urls"].items() : std::vector{entry["url"]}) {
        const std::string path = url.text().value_or("");
        if (auto sound = engine_.mixer.loadSound(path)) {
            handler.variants.push_back(std::move(sound));
        } else {
            printMissing("path", path);
        }
    }
    return handler;
}

void Audio::printMissing(std::string_view kind, std::string_view name) {
    log_.print(fmt::format("ERROR: {} [{}] doesn't exist!", kind, name));
}

std::optional<int> Audio::play(std::string_view name, const SoundOptions& options) {
    if (!soundOn_) return std::nullopt;
    const auto found = sounds_.find(name);
    if (found == sounds_.end()) {
        printMissing("sound", name);
        engine_.diagnostics.reportMissing("sound", name);
        return std::nullopt;
    }
    SoundHandler& sound = found->second;
    if (sound.atLimit()) return std::nullopt;
    if (!options.delay) return start(sound, options.loops);

    // The output latency comes off the delay so that the sound is heard on time: on Android 200 ms
    // becomes 150 ms, and 30 ms becomes 0. The captured reference stays valid because a map keeps
    // its nodes in place and nothing is erased from `sounds_`.
    engine_.timers.delay(std::max(*options.delay - outputLatency_, Millis{}), *this,
                         [this, &sound, loops = options.loops] { start(sound, loops); });
    return std::nullopt;
}

std::optional<int> Audio::start(SoundHandler& sound, int loops) {
    const bool tooSoon = engine_.time() - sound.lastStart < sound.threshold;
    // The limit is tested again because other copies may have started while a delayed one waited.
    // The test for no variants also keeps a count of 0 away from `pickOtherThan`.
    if (sound.variants.empty() || sound.atLimit() || tooSoon) return std::nullopt;

    sound.lastVariant = pickOtherThan(sound.lastVariant, static_cast<int>(sound.variants.size()));
    const auto channel =
        engine_.mixer.play(sound.variants[*sound.lastVariant],
                           {.loops = loops, .owner = this, .onComplete = [&sound] { --sound.playing; }});
    // A sound without a channel must not be counted, as no completion would lower the count again.
    if (channel) {
        sound.lastStart = engine_.time();
        ++sound.playing;
    }
    return channel;
}

int Audio::pickOtherThan(std::optional<int> last, int count) {
    if (!last || count == 1) return engine_.decor.range(0, count - 1);
    // An offset of 1 to count - 1 cannot lead back to the last pick: with last 2 and count 3, the
    // result is 0 or 1.
    return (*last + engine_.decor.range(1, count - 1)) % count;
}

void Audio::stop(int channel) {
    engine_.mixer.stop(channel);
}

bool Audio::preloadMusic(std::string_view name) {
    const auto found = tracks_.find(name);
    if (found == tracks_.end()) {
        printMissing("music", name);
        engine_.diagnostics.reportMissing("music", name);
        return false;
    }
    Track& track = found->second;
    // A failed load leaves the stream null, so the next call tries again.
    if (!track.stream) track.stream = engine_.mixer.loadStream(track.url);
    return track.stream != nullptr;
}

void Audio::playMusic(std::string_view name, const MusicOptions& options) {
    // The current track is not restarted, even with `rewind`, and a track that fails to load
    // leaves the old music playing.
    if (name == currentTrack_ || !preloadMusic(name)) return;
    const auto& stream = tracks_.find(name)->second.stream;
    Mixer& mixer = engine_.mixer;

    mixer.stop(musicChannel_);
    // The channel goes 1, 2, 1 and so on; the initial 2 puts the first track on channel 1.
    musicChannel_ = musicChannel_ % musicChannels + 1;
    currentTrack_ = name;
    if (options.rewind) mixer.rewind(*stream);
    mixer.play(stream, {.channel = musicChannel_, .loops = -1});
    mixer.volume(musicChannel_, 0);
    // While music is switched off the target is 0, so the track runs on silently and `turnMusicOn`
    // can make it audible.
    mixer.fade(musicChannel_, audibleVolume(), musicFade);
}

void Audio::playGameplayMusic(const MusicOptions& options) {
    lastGameplayTrack_ = pickOtherThan(lastGameplayTrack_, gameplayTracks.size());
    const std::string_view track = gameplayTracks[*lastGameplayTrack_];
    log_.print(track);
    playMusic(track, options);
}

void Audio::stopMusic() {
    // Emptying `currentTrack_` lets `playMusic` accept the same name again, and keeps
    // `applyMusicVolume` from touching the channel during the fade.
    rememberedTrack_ = std::exchange(currentTrack_, "");
    engine_.mixer.fadeOut(musicChannel_, musicFade);
}

bool Audio::continueMusic() {
    if (rememberedTrack_.empty()) return false;
    playMusic(std::exchange(rememberedTrack_, ""));
    return true;
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = clamp(volume, 0, 1);
    applyMusicVolume();
}

void Audio::applyMusicVolume() {
    // Setting the volume ends a fade, which would bring back a track that is on its way out.
    if (!currentTrack_.empty()) engine_.mixer.volume(musicChannel_, audibleVolume());
}

void Audio::turnSoundOn(bool on) {
    soundOn_ = on;
    call(onSoundSwitch, on);
}

void Audio::turnMusicOn(bool on) {
    musicOn_ = on;
    call(onMusicSwitch, on);
    applyMusicVolume();
}

}  // namespace tilepop
