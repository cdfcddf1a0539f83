#pragma once

#include "app/app.hpp"
#include "engine/engine.hpp"
#include "hosts/common/diskFiles.hpp"
#include "hosts/common/steadyClock.hpp"
#include "hosts/web/browser.hpp"
#include "hosts/web/canvas.hpp"
#include "hosts/web/fetchHttp.hpp"
#include "hosts/web/webSpeaker.hpp"
#include "hosts/web/webSystem.hpp"

namespace tilepop {

/// The game in a page. Once the page holds the save, it has the page load the assets that its screen calls for, and
/// starts when they are there. Its files lie in memory; the save files go to the browser's storage through
/// `umbo::Device`.
class WebHost final : public Owner {
public:
    explicit WebHost(std::unique_ptr<Canvas> canvas);

private:
    /// Loads the assets once the save is this tab's, and ends the game when another tab takes it over.
    void onSaveLock(std::string_view said, const EngineOptions& options, const std::string& pack);
    void start(const EngineOptions& options);
    void frame();
    void onLifecycle(JsonView stage);
    /// Stops the game for good, or keeps it from starting, and says so on the page, which offers to start it again,
    /// and lets go of the save.
    void end();

    std::unique_ptr<Canvas> canvas_;
    Browser browser_;
    umbo::Bridge display_{browser_, "display"};
    SteadyClock clock_;
    DiskFiles files_;
    FetchHttp http_{browser_};
    WebSystem system_{browser_};
    WebSpeaker speaker_;
    std::optional<Engine> engine_;
    std::optional<App> app_;
    Millis due_{};
    bool ended_ = false;
    /// The page's input and events, which end with the game.
    Scope running_;
};

}  // namespace tilepop
