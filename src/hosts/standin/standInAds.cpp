/*
 * Simulates ad networks, with one SDK object for each network name and a sheet as the video.
 * Reports go to the listener stored by `init`, so that has to come before `load` and `show`. A
 * kind is loaded, shown and closed; if the countdown ran out, a reward is reported just before the
 * closing.
 */
#include "hosts/standin/standInAds.hpp"

#include "engine/engine.hpp"
#include "hosts/standin/sheet.hpp"
#include "umbo/value.hpp"

#include <fmt/core.h>

#include <set>

namespace tilepop {
namespace {

constexpr Millis loadingTime = 300ms;
constexpr int videoSeconds = 3;

class StandInAdSdk final : public AdSdk, public Owner {
public:
    explicit StandInAdSdk(Engine& engine) : engine_{engine} {}

    void init(JsonView /*options*/, Listener listener) override {
        listener_ = std::move(listener);
        // Reported through a timer instead of calling the listener directly from `init`.
        after(0ms, [this] { listener_({.phase = "init"}); });
    }

    void setUserId(const std::string& /*id*/) override {}

    void load(const std::string& kind) override {
        after(loadingTime, [this, kind] {
            // `insert` tells whether the kind is new, so two loads before a show report "loaded"
            // once.
            if (loaded_.insert(kind).second) listener_({.phase = "loaded", .type = kind});
        });
    }

    bool isLoaded(const std::string& kind) const override { return loaded_.contains(kind); }
    bool canShow(const std::string& kind, const std::string& /*placement*/) const override { return isLoaded(kind); }

    void show(const std::string& kind, const std::string& /*placement*/) override {
        // Showing uses up the loaded ad; the kind needs another `load` before `isLoaded` is true
        // again.
        loaded_.erase(kind);
        showing_ = kind;
        video_ = engine_.stage.add<Sheet>(engine_, Sheet::Content{});
        after(0ms, [this] { listener_({.phase = "playbackBegan", .type = showing_}); });
        countDown(videoSeconds);
    }

    void hide() override {
        // The video may have ended by the time this runs; `close` checks again.
        if (video_) after(0ms, [this] { close(false); });
    }

private:
    void after(Millis time, Callback action) { engine_.timers.delayProtected(time, *this, std::move(action)); }

    void countDown(int seconds) {
        if (seconds == 0) {
            close(true);
            return;
        }
        // Replaces the whole page each second: it shows 3, 2 and 1, and the call with 0 closes the
        // video as finished.
        video_->show({.title = "Test video",
                      .paragraphs = {"No ad network is attached.", fmt::format("It ends in {} s.", seconds)},
                      .choices = {{"Skip", guard([this] { close(false); })}}});
        engine_.timers.delayProtected(1s, *video_, guard([this, seconds] { countDown(seconds - 1); }));
    }

    void close(bool finished) {
        // Skipping, hiding and the countdown all end here. Whichever comes first empties the
        // handle, so a video is reported closed once.
        if (!video_) return;
        video_.kill();
        if (finished) listener_({.phase = "reward", .type = showing_});
        listener_({.phase = "closed", .type = showing_, .data = umbo::Value{umbo::Params{{"finished", finished}}}});
    }

    Engine& engine_;
    Listener listener_;
    std::set<std::string> loaded_;
    std::string showing_;
    Handle<Sheet> video_;
};

}  // namespace

AdSdk* StandInAds::sdk(const std::string& network) {
    auto& sdk = sdks_[network];
    // Made at the first request for a name and kept, so later calls return the same pointer.
    if (!sdk) sdk = std::make_unique<StandInAdSdk>(engine_);
    return sdk.get();
}

std::string StandInAds::displayDefault(const std::string& name) const {
    return defaults_.contains(name) ? defaults_.at(name) : std::string{};
}

}  // namespace tilepop
