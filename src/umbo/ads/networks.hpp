#pragma once

#include "umbo/value.hpp"

namespace tilepop::umbo {

/// All that sets one ad network apart from the others.
struct AdNetworkKind {
    enum class Rewards { whenFinished, whenClosed, whenReported };

    std::string_view key;
    /// The initialisation options that the store's own are laid over.
    Params (*options)(JsonView entry);
    Rewards rewards;
    bool takesUserId = false;
    bool checksPlacement = false;
    /// Its SDK does not say when a video begins, so the show itself counts as that.
    bool startsAtShow = false;
    /// After a close, the next ad is asked for before the end of the playback is announced.
    bool reloadsFirst = false;
    bool hidesOnUpdate = false;
};

/// Null for a key that names no network.
const AdNetworkKind* findAdNetwork(std::string_view key);

}  // namespace tilepop::umbo
