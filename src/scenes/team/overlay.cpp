/*
 * Draws an overlay in a group of its own, faded in over a dimmed background that swallows touches;
 * closing kills that group first and then fades out the scene.
 */
#include "scenes/team/overlay.hpp"

#include "core/windows/dim.hpp"

namespace tilepop::team {

Overlay::Overlay(Shell& shell) : PageTools{shell}, main_{shell.topUI.group.add()} {
    swallowTouches(createBgFade(ui_, *main_));
    ui_.tweens.from(*main_, {.alpha = 0}, {.time = overlayFade, .isProtected = true});
}

void Overlay::didShow(const SceneParams& /*params*/) {
    if (main_) activate();
}

void Overlay::deactivate() const {
    ui_.log.px("scenes.team").debug("deactivate");
}

void Overlay::close() {
    // A second call finds the group gone and does not hide an overlay again.
    if (!main_) return;
    main_.kill();
    shell_.engine.scenes.hideOverlay({.effect = SceneEffect::fade, .time = overlayFade});
}

}  // namespace tilepop::team
