/*
 * Builds the menu on the stage and connects its plus buttons, heart icon and star chest to pages
 * and windows. It reads the episode and the hero through limits, so that a stored choice beyond
 * the known ones still gives one that exists. A request to exit passes through `confirmExit`,
 * which hands over to `quit` only on the second request.
 */
#include "core/shell.hpp"

#include "core/windows/chestInfoWnd.hpp"
#include "core/windows/chestWnd.hpp"
#include "core/windows/smallWnd.hpp"
#include "engine/display/rectangle.hpp"

namespace tilepop {
namespace {

/// Skeletons are drawn at twice the size they are shown at.
constexpr float skeletonScale = 0.5f;

}  // namespace

// `topUI` is declared after the services and `powerBar`, and so is built after them: its
// constructor receives this shell and can read them. Declared earlier, it would meet references
// that are not bound yet.
Shell::Shell(Ui& toolkit, Data& hub, Purchase& sales, umbo::Ads& adGate, const Catalogues& constants, bool developer)
    : engine{toolkit.engine},
      ui{toolkit},
      data{hub},
      purchase{sales},
      ads{adGate},
      catalogues{constants},
      globalSkeletonData{ui.skeletons.createSkeletonData("res/skeletons/commonfx/", "Bomb", skeletonScale)},
      DEVELOPER{developer},
      powerBar{hub},
      topUI{engine.stage.add<TopUI>(*this)} {
    engine.stage.insert(topUI.sparks);
    topUI.counters.onHeartsPlus = [this] { createSmallWnd(*this, topUI, {.type = Offer::nohearts}); };
    topUI.counters.onGoldPlus = [this] { topUI.openPage("shop"); };
    topUI.counters.onHeartIcon = [this] {
        if (DEVELOPER) topUI.openPage("developer");
    };
    topUI.starChest.onOpen = [this](Button& button, bool full) {
        if (full) return claimStarBox(*this, button);
        openChestInfo(*this, button);
    };
}

// A stored 12 with a maximum of 10 gives 10, and the stored number stays.
int Shell::getEpisode() const {
    return std::min(data.misc().get(ulocal::current_episode), data.game.episodesMax());
}

void Shell::setEpisode(int episode) {
    data.misc().set(ulocal::current_episode, std::min(episode, data.game.episodesMax()));
}

Hero Shell::getHero(std::optional<int> id) const {
    const std::vector<HeroRecord> heroes = data.Heroes();
    if (heroes.empty()) return {.name = "Cat", .power = "b7"};

    const int total = static_cast<int>(heroes.size());
    const int wanted = id.value_or(data.hero());
    // With 3 heroes an id of 3 reads index 2, while 0 and 4 fall back to id 1.
    const int place = wanted >= 1 && wanted <= total ? wanted : 1;
    const HeroRecord& hero = heroes[place - 1];
    return {.name = hero.name, .id = place, .power = hero.power, .l = hero.l, .total = total};
}

void Shell::preloadGlobalIData(std::optional<int> id) {
    const SkeletonOptions hero = heroSkeleton(getHero(id).name);
    ui.skeletons.createSkeletonData(hero.dir, hero.name, hero.scale);
}

void Shell::confirmExit() {
    if (exitMessage_) return quit();

    Group& message = ui.createGroup(topUI, {.x = ui.centerX, .y = ui.centerY});
    const auto& text = ui.createMultiText(
        message, {.text = ui.LOC("menu.quit"), .size = 48, .font = FONT::coiny, .color = COLOR::white1, .w = 700});
    constexpr float padding = 25;
    auto& band = message.add<Rectangle>(Vec2{ui.screenW, text.height() + 2 * padding});
    band.y = text.offset_y() + padding;
    band.fill = COLOR::topX;
    band.toBack();

    exitMessage_ = message;
    // The message is removed after this second, and with it the chance to confirm.
    ui.tweens.to(message, {.alpha = 0},
                 {.time = 1s, .easing = Easing::inExpo, .isProtected = true, .onComplete = message.killer()});
}

void Shell::quit() {
    // Sealing credits the player first, so that the save includes it.
    data.ledger.seal();
    data.save();
    engine.system.requestExit();
}

SkeletonOptions heroSkeleton(const std::string& name) {
    return {.dir = "res/heroes/" + name + "/", .name = name, .scale = skeletonScale, .groupId = "hero"};
}

}  // namespace tilepop
