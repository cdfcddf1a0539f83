#pragma once

#include "engine/engine.hpp"
#include "engine/render/drawList.hpp"
#include "engine/render/renderer.hpp"
#include "hosts/common/diskFiles.hpp"
#include "hosts/common/openAlSpeaker.hpp"
#include "hosts/common/steadyClock.hpp"
#include "hosts/desktop/desktopSystem.hpp"
#include "hosts/desktop/desktopWindow.hpp"
#include "hosts/native/curlHttp.hpp"

#include <future>

union SDL_Event;

namespace tilepop {

struct DesktopOptions {
    DesktopWindowOptions window;
    /// The documents folder; by default one in the user's data folder.
    std::string dataFolder;
    /// By default the user's.
    std::string language;
    /// With "android" or "ios" the game takes the desktop for such a phone.
    std::string platform = "simulator";
};

/// An engine in a window.
class DesktopHost {
public:
    /// Throws, saying why, when there is no display or no OpenGL.
    DesktopHost(const DesktopOptions& options, EngineOptions engineOptions);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    Engine& engine() { return engine_; }

    /// Starts the application and returns when it has ended. It is suspended while minimised, and before it ends.
    void run();

private:
    void handleEvents();
    void handle(const SDL_Event& event);
    void suspended(bool on);
    /// Makes the renderer and lends the context to a thread for the rehearsal; `run` takes it back.
    std::future<void> prepareRenderer();
    void draw();
    /// What the first frame need not wait for.
    void afterFirstFrame();

    DiskFiles files_;
    /// The first frame's pictures, decoded while the window opens.
    std::shared_future<std::vector<Pictures::Ahead>> decodingAhead_;
    DesktopWindow window_;
    std::optional<Renderer> renderer_;
    /// The renderer rehearses the first frame with the context on a thread, while the game builds itself.
    std::future<void> preparingRenderer_;
    /// After the window, for its thread.
    OpenAlSpeaker speaker_;
    SteadyClock clock_;
    CurlHttp http_{CurlHttp::Loading::onCall};
    DesktopSystem system_;
    Engine engine_;
    DrawList list_;
    bool suspended_ = false;
};

}  // namespace tilepop
