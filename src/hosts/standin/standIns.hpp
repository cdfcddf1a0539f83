#pragma once

#include "hosts/standin/standInAds.hpp"
#include "hosts/standin/standInScheduler.hpp"
#include "hosts/standin/standInSocialSdk.hpp"
#include "hosts/standin/standInStore.hpp"
#include "hosts/standin/standInWebViews.hpp"

namespace tilepop {

/// Takes the place of the services that only a phone has. It is plugged into the engine for as long as it lives, so it
/// is made before the game and destroyed after it.
class StandIns {
public:
    StandInStore store;
    StandInWebViews webViews;
    StandInSocialSdk social;
    StandInAds ads;
    StandInScheduler notifications;

    explicit StandIns(Engine& engine);
    ~StandIns();

private:
    Engine& engine_;
};

}  // namespace tilepop
