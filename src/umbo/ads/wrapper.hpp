#pragma once

#include "engine/ports/adNetworks.hpp"
#include "umbo/ads/main.hpp"
#include "umbo/ads/networks.hpp"

namespace tilepop::umbo {

/// Turns one network's SDK into the events of `Ads`. In the simulator, a network that has no options for the store
/// always has an ad, and showing it gives the reward at once.
class AdWrapper final : public EventGate {
public:
    /// `entry` is the network's entry of the "ads" document, with the player's `uid`.
    AdWrapper(Engine& engine, Log& log, const AdNetworkKind& kind, Value entry);

    void update();

    bool inited() const { return sdk_ || simulated_; }
    bool ready() const { return ready_; }

    bool loaded(const std::string& kind, bool orLoad = false);
    void load(const std::string& kind);
    bool show(const std::string& kind, const std::string& placement);

private:
    void setup(JsonView storeOptions);
    void simulateShow();
    void onReport(const AdReport& report);
    void onInit();
    void onClosed(const AdReport& report);
    bool rewardsAtClose(const AdReport& report) const;
    void announce(Playback phase) { fireup(Ads::Playing{mid_, phase}); }
    std::vector<std::string> listed(std::string_view field) const;

    const AdNetworkKind& kind_;
    std::string mid_;
    Logger log_;
    Value entry_;
    AdNetworks* networks_;
    AdSdk* sdk_ = nullptr;
    bool simulated_ = false;
    bool ready_ = false;
    std::map<std::string, std::string> savedDefaults_;
};

}  // namespace tilepop::umbo
