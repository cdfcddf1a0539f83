#pragma once

#include "engine/scene/scene.hpp"

namespace tilepop {

class Shell;

/// The shop tab. Every visit lists the packs anew, with their present prices.
class ShopScene final : public Scene {
public:
    explicit ShopScene(Shell& shell);

    void willShow(const SceneParams& params) override;
    void didShow(const SceneParams& params) override;

private:
    void refresh();

    Shell& shell_;
    Handle<Group> scrollGroup_;
};

}  // namespace tilepop
