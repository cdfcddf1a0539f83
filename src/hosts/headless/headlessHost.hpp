#pragma once

#include "engine/engine.hpp"
#include "hosts/common/folderLock.hpp"
#include "hosts/headless/headlessFiles.hpp"
#include "hosts/headless/recordingSystem.hpp"
#include "hosts/headless/scriptedHttp.hpp"
#include "hosts/headless/virtualClock.hpp"

namespace tilepop {

struct Bitmap;
class Camera;

struct HeadlessOptions {
    DeviceInfo device = imaginaryDevice(DeviceKind::simulator);
    EpochSeconds now = 1'700'000'000;
    /// The documents folder; without one, what the game writes stays in memory.
    std::string dataFolder;
    /// What is there from the start.
    MemoryFiles files;
    EngineOptions engine{.fallbackFonts = {"res/fonts/pbold", "res/fonts/fallback"}};
    Speaker* speaker = nullptr;
};

/// An engine on virtual time that needs no display, sound device or network. Tests use it as their fixture.
class HeadlessHost {
public:
    static constexpr Millis frameTime{1000.0 / 60};

    VirtualClock clock;
    HeadlessFiles files;
    ScriptedHttp http;
    RecordingSystem system;
    Engine engine;
    /// The save of the documents folder, where there is one. When another game takes it over, this one suspends,
    /// ends and asks to exit, and lets go of the save when it goes.
    std::optional<FolderLock> saveLock;

    explicit HeadlessHost(const HeadlessOptions& options = {});
    ~HeadlessHost();

    void frames(int count = 1);
    /// Runs the fewest frames that cover `time`.
    void wait(Millis time);
    /// Runs frames until `condition` holds; false when it still does not after `limit`.
    bool waitUntil(const std::function<bool()>& condition, Millis limit = 30s);

    // Positions are content coordinates. Only `tap` and `drag` run frames.
    void press(Vec2 point) { engine.input.touch(TouchPhase::began, point); }
    void move(Vec2 point) { engine.input.touch(TouchPhase::moved, point); }
    void release(Vec2 point) { engine.input.touch(TouchPhase::ended, point); }
    /// Press, one frame, release.
    void tap(Vec2 point);
    void tap(const Node& node) { tap(node.contentBounds().centre()); }
    /// Presses, moves evenly over `time` and lets go.
    void drag(Vec2 from, Vec2 to, Millis time = 200ms);

    /// Down and up again.
    void key(Key key);
    void type(std::string text) { engine.input.type({std::move(text)}); }
    void send(AppEvent event);

    /// Draws the screen as it is now. Throws where the machine has no OpenGL, not even in software.
    Bitmap screenshot();
    /// The same as a PNG file; false when that could not be written.
    bool saveScreenshot(const std::string& file);

private:
    std::int64_t frameCount_ = 0;
    std::unique_ptr<Camera> camera_;
};

}  // namespace tilepop
