/*
 * Drives one ad network's SDK and turns its reports into events fired from this gate. The
 * constructor settles on a real SDK, a simulated one or neither; with neither, load() does nothing
 * and show() returns false. With a real SDK, the "init" report starts the preloads, show() notes
 * the display defaults, and the "closed" report puts them back and asks for the next ad. The flags
 * of `kind_` decide when playback is announced and which report earns the reward.
 */
#include "umbo/ads/wrapper.hpp"

#include "engine/engine.hpp"
#include "umbo/core.hpp"

namespace tilepop::umbo {

using Rewards = AdNetworkKind::Rewards;

AdWrapper::AdWrapper(Engine& engine, Log& log, const AdNetworkKind& kind, Value entry)
    : kind_{kind},
      mid_{kind.key},
      log_{log.px("umbo.ads." + mid_)},
      entry_{std::move(entry)},
      networks_{engine.services.ads} {
    const DeviceInfo& device = engine.system.device();
    // Store options win even in the simulator, so a configured network runs its real SDK there.
    if (const JsonView storeOptions = entry_["target"][device.storeName]; storeOptions.isObject()) {
        setup(storeOptions);
        if (!sdk_) log_.warning("setup -> failed", device.storeName);
    } else if (device.simulator) {
        log_.warning("setup -> simulator");
        // No "init" report will come to set `ready_`, so it is set here.
        simulated_ = ready_ = true;
    }
}

void AdWrapper::setup(JsonView storeOptions) {
    sdk_ = networks_ ? networks_->sdk(mid_) : nullptr;
    if (!sdk_) return;

    Params options = toParams(storeOptions);
    options.merge(kind_.options(entry_));
    sdk_->init(Value{options}, guard([this](const AdReport& report) { onReport(report); }));
    if (const auto uid = idText(entry_["uid"]); uid && kind_.takesUserId) sdk_->setUserId(*uid);
}

void AdWrapper::update() {
    if (sdk_ && kind_.hidesOnUpdate) sdk_->hide();
}

bool AdWrapper::loaded(const std::string& kind, bool orLoad) {
    if (simulated_ || (sdk_ && sdk_->isLoaded(kind))) return true;
    // The answer stays false even when a load starts; the "loaded" report tells when the ad is
    // there.
    if (orLoad) load(kind);
    return false;
}

void AdWrapper::load(const std::string& kind) {
    if (sdk_ && !sdk_->isLoaded(kind)) sdk_->load(kind);
}

bool AdWrapper::show(const std::string& kind, const std::string& placement) {
    if (simulated_) {
        simulateShow();
        return true;
    }
    // `simulated_` is false here, so loaded() returns true only with a non-null `sdk_`, and hence
    // a non-null `networks_`.
    if (!loaded(kind) || (kind_.checksPlacement && !sdk_->canShow(kind, placement))) {
        log_.warning("show -> not ready", kind);
        return false;
    }

    // Read before the SDK shows anything, because onClosed() writes these values back.
    for (const std::string& name : listed("restore")) savedDefaults_[name] = networks_->displayDefault(name);
    sdk_->show(kind, placement);
    if (kind_.startsAtShow) announce(Playback::start);
    return true;
}

void AdWrapper::simulateShow() {
    fireup(Ads::Reward{.src = mid_});
    fireup(Ads::Closed{mid_});
    if (!kind_.startsAtShow) return;
    announce(Playback::start);
    announce(Playback::end);
}

void AdWrapper::onReport(const AdReport& report) {
    // Tested first, so an error report of whatever phase is logged and fires no event.
    if (report.isError) {
        const Value fields{Params{{"phase", report.phase}, {"type", report.type}, {"data", report.data}}};
        log_.warning("event error <<", fields.dump());
    } else if (report.phase == "init") {
        onInit();
    } else if (report.phase == "loaded") {
        fireup(Ads::Loaded{mid_});
    } else if (report.phase == "playbackBegan" && !kind_.startsAtShow) {
        announce(Playback::start);
    } else if (report.phase == "reward" && kind_.rewards == Rewards::whenReported) {
        fireup(Ads::Reward{.src = mid_});
    } else if (report.phase == "closed") {
        onClosed(report);
    }
}

void AdWrapper::onInit() {
    // Set before the event, so that listeners of Ads::Inited find ready() true.
    ready_ = true;
    for (const std::string& kind : listed("load")) load(kind);
    fireup(Ads::Inited{mid_});
}

void AdWrapper::onClosed(const AdReport& report) {
    // The exchange empties the map, so another close without a show restores nothing.
    for (const auto& [name, value] : std::exchange(savedDefaults_, {})) networks_->displayDefault(name, value);

    fireup(Ads::Closed{mid_});
    if (kind_.reloadsFirst) load(report.type);
    announce(Playback::end);
    if (!kind_.reloadsFirst) load(report.type);
    if (rewardsAtClose(report)) fireup(Ads::Reward{mid_, report.data});
}

bool AdWrapper::rewardsAtClose(const AdReport& report) const {
    if (report.type != rewardedVideo) return false;
    const bool finished = report.data["finished"].flag().value_or(false);
    return kind_.rewards == Rewards::whenClosed || (kind_.rewards == Rewards::whenFinished && finished);
}

std::vector<std::string> AdWrapper::listed(std::string_view field) const {
    auto names = Array::split(entry_[field].text().value_or(""));
    // A missing field splits into one empty name, which would otherwise be loaded; "a,,b" gives
    // "a" and "b".
    std::erase(names, "");
    return names;
}

}  // namespace tilepop::umbo
