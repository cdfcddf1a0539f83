/*
 * Keeps one shop list in the scene, replaced shortly after each showing. Before showing, a list is
 * built only if none exists, so the page isn't empty while it appears.
 */
#include "scenes/shop.hpp"

#include "core/shell.hpp"
#include "core/windows/dim.hpp"
#include "core/windows/shop.hpp"

namespace tilepop {

ShopScene::ShopScene(Shell& shell) : shell_{shell} {
    createBgFade(shell.ui, *this);
}

void ShopScene::willShow(const SceneParams& /*params*/) {
    shell_.topUI.show();
    if (!scrollGroup_) refresh();
}

void ShopScene::didShow(const SceneParams& /*params*/) {
    shell_.ui.timers.delay(1ms, *this, [this] { refresh(); });
}

void ShopScene::refresh() {
    scrollGroup_.kill();
    scrollGroup_ = add<Shop>(shell_, ShopOptions{});
}

}  // namespace tilepop
