/*
 * Sets a hero's skeleton on the centre of a circle in the window's animation group and queues its
 * loop behind its entrance. The circle has to be added first to lie behind the figure.
 */
#include "core/windows/heroStage.hpp"

#include "core/shell.hpp"

namespace tilepop {

void addHeroCircle(Ui& ui, ModalWnd& window) {
    ui.createImageRect(window.animation, {.image = "res/menu/window/circle.png", .width = 418, .height = 418})
        .position(heroCircleCentre);
}

SkeletonObject& bringInHero(Ui& ui, ModalWnd& window, const std::string& hero, const std::string& animation) {
    SkeletonObject& figure = ui.loadSkeleton(window.animation, heroSkeleton(hero));
    figure.groupId = "windows";
    figure.position(heroCircleCentre);
    figure.setAnimationByName(0, animation + "_in", false);
    figure.addAnimationByName(0, animation + "_loop", true);
    return figure;
}

}  // namespace tilepop
