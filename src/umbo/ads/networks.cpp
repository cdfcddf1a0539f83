/*
 * Holds the table of supported ad networks, with the traits that set them apart, and finds an
 * entry by its key.
 */
#include "umbo/ads/networks.hpp"

#include "umbo/ads/main.hpp"

namespace tilepop::umbo {
namespace {

using Rewards = AdNetworkKind::Rewards;

Params noOptions(JsonView /*entry*/) {
    return {};
}

Params manualCaching(JsonView /*entry*/) {
    return {{"disableAutoCacheForAdTypes", std::vector<Value>{rewardedVideo}}};
}

// Without a uid in the entry, the player goes by the id "0".
Params cachingAndPlayer(JsonView entry) {
    return {{"autoCacheAds", entry["autoCache"]}, {"customId", idText(entry["uid"]).value_or("0")}};
}

// Traits that an entry leaves out are false by the defaults of `AdNetworkKind`.
constexpr AdNetworkKind networks[] = {
    {.key = "appodeal",
     .options = manualCaching,
     .rewards = Rewards::whenFinished,
     .takesUserId = true,
     .checksPlacement = true,
     .reloadsFirst = true},
    {.key = "chartboost",
     .options = cachingAndPlayer,
     .rewards = Rewards::whenReported,
     .startsAtShow = true,
     .hidesOnUpdate = true},
    {.key = "facebook",
     .options = noOptions,
     .rewards = Rewards::whenClosed,
     .takesUserId = true,
     .reloadsFirst = true},
};

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// must not delete it.
const AdNetworkKind* findAdNetwork(std::string_view key) {
    for (const AdNetworkKind& network : networks) {
        if (network.key == key) return &network;
    }
    return nullptr;
}

}  // namespace tilepop::umbo
