#pragma once

#include "engine/lifetime.hpp"
#include "engine/time.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilepop {

class Engine;
class JsonView;
class Sound;
namespace umbo {
class Device;
class Log;
}  // namespace umbo

struct SoundOptions {
    std::optional<Millis> delay;
    int loops = 0;  ///< -1 plays until it is stopped.
};

struct MusicOptions {
    bool rewind = false;
};

/// Sounds and music by the names of the packaged catalogue, and the player's two switches.
class Audio : public Owner {
public:
    /// Called when a switch is set, to store it.
    std::function<void(bool on)> onSoundSwitch;
    std::function<void(bool on)> onMusicSwitch;

    Audio(Engine& engine, const umbo::Device& device, umbo::Log& log);

    /// The channel, when it started at once. A sound at its limit, or too soon after its last start, is skipped.
    std::optional<int> play(std::string_view name, const SoundOptions& options = {});
    void stop(int channel);
    /// False for a name that is not in the catalogue.
    bool preload(std::string_view name) const { return sounds_.find(name) != sounds_.end(); }

    /// Fades the track in, unless it is the current one; the old track ends at once.
    void playMusic(std::string_view name, const MusicOptions& options = {});
    /// The tracks of the levels, by turns.
    void playGameplayMusic(const MusicOptions& options = {});
    /// Fades the music out and remembers the track for `continueMusic`.
    void stopMusic();
    bool continueMusic();
    bool preloadMusic(std::string_view name);
    void setMusicVolume(float volume);
    /// Empty while there is none.
    const std::string& currentMusic() const { return currentTrack_; }

    void turnSoundOn(bool on);
    void turnMusicOn(bool on);
    bool isSoundOn() const { return soundOn_; }
    bool isMusicOn() const { return musicOn_; }

private:
    struct SoundHandler {
        std::vector<std::shared_ptr<Sound>> variants;
        int limit = 0;
        Millis threshold{};
        int playing = 0;
        Millis lastStart{};
        std::optional<int> lastVariant;

        bool atLimit() const { return limit > 0 && playing >= limit; }
    };

    struct Track {
        std::string url;
        std::shared_ptr<Sound> stream;
    };

    SoundHandler loadSound(JsonView entry);
    void printMissing(std::string_view kind, std::string_view name);
    std::optional<int> start(SoundHandler& sound, int loops);
    int pickOtherThan(std::optional<int> last, int count);
    float audibleVolume() const { return musicOn_ ? musicVolume_ : 0; }
    void applyMusicVolume();

    Engine& engine_;
    umbo::Log& log_;
    Millis outputLatency_;
    std::map<std::string, SoundHandler, std::less<>> sounds_;
    std::map<std::string, Track, std::less<>> tracks_;
    bool soundOn_ = true;
    bool musicOn_ = true;
    float musicVolume_ = 1;
    int musicChannel_ = 2;
    std::string currentTrack_;
    std::string rememberedTrack_;
    std::optional<int> lastGameplayTrack_;
};

}  // namespace tilepop
