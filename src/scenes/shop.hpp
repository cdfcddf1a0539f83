#pragma once

#include "engine/scene/scene.hpp"

namespace tilepop {

class Purchase;
class Shell;

/// The shop tab. Every visit lists the packs anew, with their present prices.
class ShopPage final : public Scene {
public:
    ShopPage(Shell& shell, Purchase& purchase);

    void willShow(const SceneParams& params) override;
    void didShow(const SceneParams& params) override;

private:
    void refresh();

    Shell& shell_;
    Purchase& purchase_;
    Handle<Group> scrollGroup_;
};

}  // namespace tilepop
