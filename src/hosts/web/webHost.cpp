#include "hosts/web/webHost.hpp"

#include "hosts/web/probe.hpp"
#include "hosts/web/webInput.hpp"

#include <emscripten.h>

namespace tilepop {
namespace {

using umbo::Bridge;

constexpr const char* assetFolder = "/assets";
constexpr Millis frameTime{1000.0 / 60};
/// The browser's calls are not evenly spaced, and one that comes this early is still the next frame.
constexpr Millis leeway = 4ms;

}  // namespace

WebHost::WebHost(std::unique_ptr<Canvas> canvas)
    : canvas_{std::move(canvas)}, files_{FolderPaths::in("/documents", assetFolder)} {
    EngineOptions options = App::engineOptions();
    options.pixelSize = canvas_->pixelSize();
    options.seed = freshSeed();

    const Screen screen{options.screen, options.pixelSize};
    display_.call("keepShape", screen.visible().width(), screen.visible().height());
    const std::string pack = screen.highResolution() ? "assets@2x.pack" : "assets.pack";
    const auto heard = [this, options, pack](JsonView said) { onSaveLock(said.text().value_or(""), options, pack); };
    Bridge{browser_, "saveLock"}.call("take", Bridge::listener(*this, heard));
}

void WebHost::onSaveLock(std::string_view said, const EngineOptions& options, const std::string& pack) {
    // Another tab that takes the save over has this one end, which saves, before the lock lets go. This one may be
    // hidden, with its frames stopped, or still loading, so it ends at once; one that has not started has read
    // nothing, and ends without writing.
    if (said == "wanted") return end();
    Bridge{browser_, "loader"}.call("loadAssets", pack, assetFolder, Bridge::answer(*this, [this, options](JsonView) {
                                        if (!ended_) start(options);
                                    }));
}

void WebHost::start(const EngineOptions& options) {
    Engine& engine = engine_.emplace(Platform{clock_, files_, http_, system_, &speaker_}, options);
    app_.emplace(engine, AppOptions{.server = system_.origin()});
    engine.events.send(AppEvent::start);

    forwardInput(browser_, engine, running_);
    answerProbe(browser_, engine, *this);
    Bridge{browser_, "system"}.call("listen",
                                    Bridge::listener(running_, [this](JsonView stage) { onLifecycle(stage); }));
    emscripten_set_main_loop_arg([](void* host) { static_cast<WebHost*>(host)->frame(); }, this, 0, false);
}

void WebHost::frame() try {
    // Asked for while the last frame ran, or by a touch or key since.
    if (system_.exitRequested()) return end();

    // Sixty frames a second on a faster display too.
    const Millis now = clock_.elapsed();
    if (now + leeway < due_) return;
    due_ = std::max(due_ + frameTime, now);

    engine_->frame();
    canvas_->draw(engine_->stage, engine_->screen);
} catch (const std::exception& error) {
    giveUp("crashed", error.what());
}

void WebHost::onLifecycle(JsonView stage) {
    if (stage.text() == "shown") return engine_->events.send(AppEvent::resume);
    engine_->input.cancelTouches();
    engine_->events.send(stage.text() == "hidden" ? AppEvent::suspend : AppEvent::exit);
}

void WebHost::end() {
    if (std::exchange(ended_, true)) return;
    if (engine_) {
        emscripten_cancel_main_loop();
        running_.reset();
        engine_->input.cancelTouches();
        engine_->events.send(AppEvent::suspend);
        engine_->events.send(AppEvent::exit);
    }
    Bridge{browser_, "speaker"}.call("stop");
    Bridge{browser_, "notices"}.call("end");
    Bridge{browser_, "saveLock"}.call("release");
}

}  // namespace tilepop
