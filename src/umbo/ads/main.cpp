/*
 * Keeps one wrapper per configured ad network and spreads the shows among them. `setup` creates or
 * updates the networks and stores their rates; `show` tries those with a loaded ad, least used
 * first, and charges the one that succeeds. Usage lasts as long as this object, so the balance
 * carries over from show to show.
 */
#include "umbo/ads/main.hpp"

#include "umbo/ads/wrapper.hpp"

#include <algorithm>

namespace tilepop::umbo {

Ads::Ads(Engine& engine, Log& log) : engine_{engine}, logs_{log} {}

Ads::~Ads() = default;

void Ads::setup(JsonView config, const std::optional<std::string>& uid) {
    inited_ = true;
    for (const JsonView::Member& member : config.members()) {
        const std::string key{member.key};
        const double rate = member.value["rate"].number().value_or(0);
        // A missing rate counts as 0 and passes, while a network with a negative one is not
        // created.
        if (key != "main" && member.value.isObject() && rate >= 0) setupNetwork(key, member.value, uid);
        // Looked up again, since `setupNetwork` may have just added the network or found no kind
        // for its key.
        if (const auto network = networks_.find(key); network != networks_.end()) network->second.rate = rate;
    }
}

void Ads::setupNetwork(const std::string& key, JsonView entry, const std::optional<std::string>& uid) {
    if (const auto network = networks_.find(key); network != networks_.end()) {
        network->second.wrapper->update();
        return;
    }
    const AdNetworkKind* kind = findAdNetwork(key);
    if (!kind) {
        logs_.px("umbo.ads").warning("module:failed to load", key);
        return;
    }

    Params ownEntry = toParams(entry);
    if (uid) ownEntry.emplace("uid", *uid);
    auto wrapper = std::make_unique<AdWrapper>(engine_, logs_, *kind, ownEntry);
    wrapper->gateup(*this);
    // The map entry is made only once its wrapper exists, because `ready`, `loaded` and `show` use
    // the wrapper without a check.
    networks_[key].wrapper = std::move(wrapper);
}

bool Ads::ready() const {
    return std::any_of(networks_.begin(), networks_.end(),
                       [](const auto& network) { return network.second.wrapper->ready(); });
}

bool Ads::loaded(const std::string& kind, bool load) {
    // Stops at the first network that has an ad, so with `load` the ones after it in key order are
    // not asked to load.
    return std::any_of(networks_.begin(), networks_.end(),
                       [&](const auto& network) { return network.second.wrapper->loaded(kind, load); });
}

bool Ads::show(const std::string& kind, const std::string& placement) {
    std::vector<Network*> candidates;
    double totalRate = 0;
    for (auto& [key, network] : networks_) {
        if (!network.wrapper->loaded(kind)) continue;
        candidates.push_back(&network);
        totalRate += network.rate;
    }
    // Ties keep the map's key order. With rates 1 and 3 both loaded, a show adds 0.25 to the first
    // network or 0.75 to the second, so the first gets about three shows for each one of the
    // second.
    std::stable_sort(candidates.begin(), candidates.end(), [](auto* a, auto* b) { return a->usage < b->usage; });

    for (Network* network : candidates) {  // NOLINT(readability-use-anyofallof): each try shows an ad
        if (!network->wrapper->show(kind, placement)) continue;
        // A rate is what a show costs, so a network with a higher one is chosen less often.
        if (totalRate != 0) network->usage += network->rate / totalRate;
        return true;
    }
    return false;
}

}  // namespace tilepop::umbo
