#pragma once

#include "engine/engine.hpp"
#include "engine/render/drawList.hpp"
#include "engine/render/renderer.hpp"
#include "hosts/common/diskFiles.hpp"
#include "hosts/common/folderLock.hpp"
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

    Engine& engine() { return engine_; }
    /// The save of the data folder. When another game takes it over, this one ends as if its window were closed.
    SaveLock& saveLock() { return lock_; }
    /// Hears whether each write of the player's files took.
    std::function<void(bool took)>& writes() { return writes_; }

    /// Starts the application and returns when it has ended. It is suspended while minimised, and before it ends.
    void run();

private:
    void handleEvents();
    /// Waits for an event while minimised, but wakes now and then to hear whether another game wants the save.
    bool waitForEvent(SDL_Event& event);
    /// True when the game is to end, as when another one has taken its save over.
    bool hearLock();
    void handle(const SDL_Event& event);
    void suspended(bool on);
    /// The context, lent to a thread that rehearses the first frame while the game builds itself. It comes back
    /// with `takeBack`, or when the host goes, also while it is being made, so that the renderer goes with it.
    class LentContext {
    public:
        LentContext(DesktopWindow& window, std::future<void> borrower)
            : window_{window}, borrower_{std::move(borrower)} {}
        ~LentContext() { static_cast<void>(takeBack()); }
        LentContext(const LentContext&) = delete;
        LentContext& operator=(const LentContext&) = delete;

        /// False when the context did not come back.
        [[nodiscard]] bool takeBack();

    private:
        DesktopWindow& window_;
        std::future<void> borrower_;
    };

    /// Makes the renderer and lends the context to a thread for the rehearsal.
    LentContext prepareRenderer();
    void draw();
    /// What the first frame need not wait for.
    void afterFirstFrame();

    FolderLock lock_;
    DiskFiles files_;
    std::function<void(bool took)> writes_;
    /// The first frame's pictures, decoded while the window opens.
    std::shared_future<std::vector<Pictures::Ahead>> decodingAhead_;
    DesktopWindow window_;
    std::optional<Renderer> renderer_;
    LentContext lentContext_;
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
