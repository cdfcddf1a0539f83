#pragma once

#include "engine/audio/mixer.hpp"
#include "engine/diagnostics.hpp"
#include "engine/display/screen.hpp"
#include "engine/display/stage.hpp"
#include "engine/events.hpp"
#include "engine/input/input.hpp"
#include "engine/motion/timers.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/ports/platform.hpp"
#include "engine/ports/services.hpp"
#include "engine/random.hpp"
#include "engine/render/pictures.hpp"
#include "engine/scene/sceneManager.hpp"
#include "engine/text/fonts.hpp"

namespace tilepop {

struct EngineOptions {
    ScreenOptions screen;
    Vec2 pixelSize{750, 1334};
    std::uint64_t seed = 0;
    std::vector<std::string> fallbackFonts;
    /// Packaged pictures that the first frame shows, which a host may decode while it gets ready (`Pictures::ahead`).
    std::vector<std::string> firstPictures;
};

/// The services of the 2D platform, built on a host's ports. The host reports input to `input` and application events
/// to `events`, calls `frame` sixty times a second, and draws `stage` when it wants a picture.
class Engine {
public:
    Engine(const Platform& platform, const EngineOptions& options);
    ~Engine();

    /// Runs one frame: replies, timers, tweens, the frame event and sound, in this order; then frees what was removed.
    void frame();

    /// The time of the current frame. It stands still between frames, and a stall counts as one slow frame.
    Millis time() const { return time_; }

    Clock& clock;
    Files& files;
    Http& http;
    System& system;
    /// These may draw and wait like the game itself, so a host plugs them in between making the engine and the game.
    Services services;

    Diagnostics diagnostics;
    /// For whatever bears on the outcome of play.
    Random random;
    /// For sparks, shards and the like, so that a change of decoration does not change a seeded game.
    Random decor;
    Events events;
    Timers timers;
    Tweens tweens;
    Screen screen;
    Pictures pictures;
    Fonts fonts;
    Mixer mixer;
    Stage stage;
    Input input;
    SceneManager scenes;

private:
    Millis time_{};
    Millis lastElapsed_;
};

}  // namespace tilepop
