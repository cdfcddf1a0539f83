#pragma once

#include "engine/scene/scene.hpp"

namespace tilepop {

struct ReplayParams {
    Callback onshow;
};

/// An empty scene to pass through.
class ReplayScene final : public Scene {
public:
    void didShow(const SceneParams& params) override { call(params.as<ReplayParams>().onshow); }
};

}  // namespace tilepop
