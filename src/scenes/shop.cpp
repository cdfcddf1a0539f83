#include "scenes/shop.hpp"

#include "core/shell.hpp"
#include "core/windows/dim.hpp"
#include "core/windows/shop.hpp"

namespace tilepop {

ShopPage::ShopPage(Shell& shell, Purchase& purchase) : shell_{shell}, purchase_{purchase} {
    createBgFade(shell.ui, *this);
}

void ShopPage::willShow(const SceneParams& /*params*/) {
    shell_.topUI.show();
    if (!scrollGroup_) refresh();
}

void ShopPage::didShow(const SceneParams& /*params*/) {
    shell_.ui.timers.delay(1ms, *this, [this] { refresh(); });
}

void ShopPage::refresh() {
    scrollGroup_.kill();
    scrollGroup_ = add<Shop>(shell_, purchase_, ShopOptions{});
}

}  // namespace tilepop
