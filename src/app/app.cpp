#include "app/app.hpp"

#include "engine/display/image.hpp"
#include "engine/engine.hpp"

namespace tilepop {

EngineOptions App::engineOptions() {
    return {.fallbackFonts = {"res/fonts/pbold", "res/fonts/fallback"}};
}

App::App(Engine& engine, const AppOptions& /*options*/) {
    engine.stage.add<Image>(engine.pictures.load("res/Orvane.jpg")).position(engine.screen.contentSize() / 2);
}

}  // namespace tilepop
