#pragma once

namespace tilepop {

class AdNetworks;
class NotificationScheduler;
class SocialSdk;
class StoreService;
class WebViews;

/// The ports that only some hosts have. What a host leaves null, the game does without.
struct Services {
    StoreService* store = nullptr;
    SocialSdk* social = nullptr;
    WebViews* webViews = nullptr;
    AdNetworks* ads = nullptr;
    NotificationScheduler* notifications = nullptr;
};

}  // namespace tilepop
