#include "app/app.hpp"
#include "engine/engine.hpp"
#include "hosts/common/diskFiles.hpp"
#include "hosts/common/steadyClock.hpp"
#include "hosts/web/canvas.hpp"
#include "hosts/web/webSystem.hpp"

#include <emscripten.h>

#include <iostream>

namespace tilepop {
namespace {

/// The page plays offline: every request fails in transport.
class NoNetwork final : public Http {
public:
    void poll() override {
        for (const Reply& reply : std::exchange(waiting_, {})) reply({.isError = true, .body = "no network"});
    }

private:
    void start(HttpRequest /*request*/, Reply reply) override { waiting_.push_back(std::move(reply)); }

    std::vector<Reply> waiting_;
};

/// The game in a page. Its files last as long as the page does.
class WebHost {
public:
    WebHost() : engine_{{clock_, files_, http_, system_}, engineOptions()}, app_{engine_, {}} {
        engine_.events.send(AppEvent::start);
    }

    void frame() {
        engine_.frame();
        canvas_.draw(engine_.stage, engine_.screen);
        system_.runAlerts();
    }

private:
    EngineOptions engineOptions() const {
        EngineOptions options = App::engineOptions();
        options.pixelSize = canvas_.pixelSize();
        options.seed = freshSeed();
        return options;
    }

    Canvas canvas_;
    SteadyClock clock_;
    DiskFiles files_{FolderPaths::in("/documents", "/assets")};
    NoNetwork http_;
    WebSystem system_;
    Engine engine_;
    App app_;
};

}  // namespace
}  // namespace tilepop

int main() try {
    using tilepop::WebHost;
    // The page owns the host from here on, and the browser frees it with the page.
    emscripten_set_main_loop_arg([](void* host) { static_cast<WebHost*>(host)->frame(); }, new WebHost, 0, false);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "tilepop: " << error.what() << std::endl;
    return 1;
}
