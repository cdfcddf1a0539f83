#pragma once

#include "engine/json.hpp"

#include <functional>

namespace tilepop {

struct AdReport {
    /// "init", "loaded", "playbackBegan", "reward", "closed", or another word of the network's.
    std::string phase;
    std::string type;   ///< The kind of ad.
    JsonDocument data;  ///< Of a closed video: `finished`.
    bool isError = false;
};

/// One ad network's SDK. It never reports from inside a call.
class AdSdk {
public:
    using Listener = std::function<void(const AdReport&)>;

    virtual ~AdSdk() = default;

    virtual void init(JsonView options, Listener listener) = 0;
    virtual void setUserId(const std::string& id) = 0;

    virtual void load(const std::string& kind) = 0;
    virtual bool isLoaded(const std::string& kind) const = 0;
    virtual bool canShow(const std::string& kind, const std::string& placement) const = 0;
    virtual void show(const std::string& kind, const std::string& placement) = 0;
    virtual void hide() = 0;
};

class AdNetworks {
public:
    virtual ~AdNetworks() = default;

    /// Null for a network that this build does not carry.
    virtual AdSdk* sdk(const std::string& network) = 0;

    /// The display's defaults by name, which an SDK may leave changed after an ad.
    virtual std::string displayDefault(const std::string& name) const = 0;
    virtual void displayDefault(const std::string& name, const std::string& value) = 0;
};

}  // namespace tilepop
