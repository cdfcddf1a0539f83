#include "app/warmUp.hpp"

#include "engine/display/image.hpp"
#include "engine/engine.hpp"

namespace tilepop {
namespace {

/// What nearly every sitting shows. Each stays in memory, so the backdrops of rarer pages are not among them.
constexpr const char* sheets[] = {
    "res/menu/window/a0.png",
    "res/menu/window/a1.png",
    "res/menu/window/a2.png",
    "res/menu/shop/a.png",
    "res/tx-team.png",
    "res/menu/skeletons/chest/Stars.png",
    "res/gameplay/ui/a.png",
    "res/gameplay/gameObjects/a.png",
    "res/gameplay/cubes/cubes.png",
};
/// The second page of an atlas has its number after the suffix, where `Pictures::load` does not look for a twin.
constexpr const char* blastPage = "res/skeletons/commonfx/Bomb2.png";
constexpr const char* denseBlastPage = "res/skeletons/commonfx/Bomb@2x2.png";

/// Longer than the engine counts for the first frame, which is not to wait for any of this.
constexpr Millis firstPause = 200ms;
constexpr Millis pause = 50ms;

void hideSpeckOf(Picture picture, Group& cover) {
    picture.uv = {};
    cover.add<Image>(std::move(picture), Vec2{2, 2}).toBack();
}

}  // namespace

void warmUpPictures(Engine& engine, Group& cover, std::function<void()> uncover) {
    std::vector<const char*> files{std::begin(sheets), std::end(sheets)};
    files.push_back(engine.screen.highResolution() ? denseBlastPage : blastPage);

    engine.timers.delay(firstPause, cover, std::move(uncover));
    Millis due = firstPause + pause;
    for (const char* sheet : files) {
        engine.timers.delay(due, cover, [&engine, &cover, sheet] { hideSpeckOf(engine.pictures.load(sheet), cover); });
        due += pause;
    }
}

}  // namespace tilepop
