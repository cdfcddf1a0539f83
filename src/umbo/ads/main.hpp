#pragma once

#include "engine/json.hpp"
#include "umbo/ads/playback.hpp"
#include "umbo/events.hpp"
#include "umbo/log.hpp"

namespace tilepop {
class Engine;
}

namespace tilepop::umbo {

class AdWrapper;

inline constexpr const char* rewardedVideo = "rewardedVideo";

/// A global event: the player has watched a video for its reward.
struct RewardEarned {};

/// The gate to the ad networks: it shows an ad of whichever has one and has been used least. The events below come up
/// from the networks, each with its key as `src`.
class Ads final : public EventGate {
public:
    struct Inited {
        std::string src;
    };
    struct Loaded {
        std::string src;
    };
    struct Playing {
        std::string src;
        Playback phase;
    };
    struct Closed {
        std::string src;
    };
    struct Reward {
        std::string src;
        JsonDocument data;
    };

    Ads(Engine& engine, Log& log);
    ~Ads();

    /// Creates the networks that the "ads" document names, and updates those that exist.
    void setup(JsonView config, const std::optional<std::string>& uid);
    bool inited() const { return inited_; }
    bool ready() const;

    /// With `load`, every network that is asked and has none starts loading one.
    bool loaded(const std::string& kind, bool load = false);
    /// False when no network could. The reward may come before this returns.
    bool show(const std::string& kind, const std::string& placement = {});

private:
    struct Network {
        std::unique_ptr<AdWrapper> wrapper;
        double usage = 0;
        double rate = 0;
    };

    void setupNetwork(const std::string& key, JsonView entry, const std::optional<std::string>& uid);

    Engine& engine_;
    Log& logs_;
    std::map<std::string, Network> networks_;
    bool inited_ = false;
};

}  // namespace tilepop::umbo
