/*
 * Drives the ads gate with a fake SDK and compares the order of its events and SDK calls. AdDevice
 * plays the list of networks and the SDK at once. It keeps the listener that the gate hands to
 * init(), through which a test reports what a real SDK would. On a phone the test sends these
 * events itself, while on a simulator the gate plays an ad without them.
 */
#include "engine/ports/adNetworks.hpp"
#include "hosts/headless/headlessHost.hpp"
#include "umbo/ads/main.hpp"
#include "umbo/value.hpp"

#include <gtest/gtest.h>

namespace tilepop {
namespace {

using Trace = std::vector<std::string>;
using umbo::Ads;
using umbo::rewardedVideo;

/// A device on which every network is one and the same SDK; its calls and the gate's events go into one trace.
struct AdDevice final : AdNetworks, AdSdk {
    // Must stay ahead of `log` and `ads`, which are built from it in the order of declaration.
    HeadlessHost host;
    umbo::Log log{host.system};
    Ads ads{host.engine, log};
    Trace trace;
    std::map<std::string, int> rewards;
    Listener listener;
    std::string options;
    bool hasAd = false;
    // show() turns it black, so a test can see whether the gate puts the old value back.
    std::string background = "plum";

    explicit AdDevice(DeviceKind kind) : host{{.device = imaginaryDevice(kind)}} {
        // The engine keeps a pointer to this object, so a device has to stay where it was built.
        host.engine.services.ads = this;
        ads.handle<Ads::Closed>(ads, [this](const auto&) { trace.push_back("closed"); });
        ads.handle<Ads::Reward>(ads, [this](const auto& reward) {
            trace.push_back("reward");
            ++rewards[reward.src];
        });
        ads.handle<Ads::Playing>(ads, [this](const auto& event) {
            trace.push_back(event.phase == umbo::Playback::start ? "start" : "end");
        });
    }

    // "7" is the user id, which comes back in `options` either as `customId` or as " user 7".
    void setup(const std::string& json) { ads.setup(JsonDocument::parse(json).value(), "7"); }

    AdSdk* sdk(const std::string&) override { return this; }
    std::string displayDefault(const std::string&) const override { return background; }
    void displayDefault(const std::string&, const std::string& value) override { background = value; }

    void init(JsonView given, Listener heard) override {
        // Overwrites the text, while setUserId() appends to it. The expected strings therefore
        // also prove that init() comes first.
        options = given.dump();
        listener = std::move(heard);
    }
    void setUserId(const std::string& id) override { options += " user " + id; }
    void load(const std::string&) override { trace.push_back("load"); }
    bool isLoaded(const std::string&) const override { return hasAd; }
    bool canShow(const std::string&, const std::string&) const override { return true; }
    void show(const std::string&, const std::string&) override {
        // An ad is used up by showing it.
        hasAd = false;
        background = "black";
    }
    void hide() override {}
};

TEST(Ads, EachNetworkClosesInItsOwnOrder) {
    // What init() and setUserId() receive for the same configuration. One network gets the user
    // within its options, the others by a separate call.
    const std::map<std::string, std::string> options{
        {"appodeal", R"({"disableAutoCacheForAdTypes":["rewardedVideo"],"key":"k"} user 7)"},
        {"chartboost", R"({"autoCacheAds":true,"customId":"7","key":"k"})"},
        {"facebook", R"({"key":"k"} user 7)"}};
    // The second network gives the reward before `closed` and loads the next ad last. The other
    // two load right after `closed` and give the reward at the end. The third gives it even when
    // the playback was skipped.
    const struct {
        std::string network;
        bool finished;
        Trace trace;
    } cases[] = {
        {"appodeal", true, {"start", "closed", "load", "end", "reward"}},
        {"appodeal", false, {"start", "closed", "load", "end"}},
        {"chartboost", true, {"start", "reward", "closed", "end", "load"}},
        {"chartboost", false, {"start", "closed", "end", "load"}},
        {"facebook", true, {"start", "closed", "load", "end", "reward"}},
        {"facebook", false, {"start", "closed", "load", "end", "reward"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.network + (test.finished ? " finished" : " skipped"));
        // A new device per case, so no state of the gate carries over.
        AdDevice phone{DeviceKind::android};
        phone.setup("{\"" + test.network + R"(": {"target": {"google": {"key": "k"}}, "autoCache": true,
                                                  "load": "rewardedVideo", "restore": "background"}})");
        EXPECT_EQ(phone.options, options.at(test.network));
        phone.listener({.phase = "init"});
        EXPECT_FALSE(phone.ads.loaded(rewardedVideo, true));
        EXPECT_FALSE(phone.ads.show(rewardedVideo));
        // Starting up and asking twice in vain causes two loads in total. The exchange empties the
        // trace, so that it holds just the playback from here on.
        EXPECT_EQ(std::exchange(phone.trace, {}), (Trace{"load", "load"}));

        phone.hasAd = true;
        ASSERT_TRUE(phone.ads.show(rewardedVideo));
        phone.listener({.phase = "playbackBegan"});
        // A `closed` that carries an error must not end the playback: the expected traces contain
        // a single "closed".
        phone.listener({.phase = "closed", .type = rewardedVideo, .isError = true});
        if (test.finished) phone.listener({.phase = "reward"});
        phone.listener({"closed", rewardedVideo, umbo::Value{umbo::Params{{"finished", test.finished}}}});
        EXPECT_EQ(phone.trace, test.trace);
        // `"restore": "background"` in the setup has undone the black that show() left.
        EXPECT_EQ(phone.background, "plum");
    }
}

TEST(Ads, AHigherRateIsShownLessOften) {
    AdDevice simulator{DeviceKind::simulator};
    // Before a setup there is no network to choose from.
    EXPECT_FALSE(simulator.ads.show(rewardedVideo));
    simulator.setup(R"({"appodeal": {"rate": 1}, "chartboost": {"rate": 1}, "facebook": {"rate": 2}, "other": {}})");
    // The shares go by the inverse of the rate, 1 : 1 : 1/2, so 50 shows split into 20, 20 and 10.
    // The network "other" does not take part.
    for (int i = 0; i < 50; ++i) simulator.ads.show(rewardedVideo);
    EXPECT_EQ(simulator.rewards, (std::map<std::string, int>{{"appodeal", 20}, {"chartboost", 20}, {"facebook", 10}}));
    EXPECT_TRUE(simulator.host.system.logged("module:failed to load"));
}

TEST(Ads, ASimulatedPlaybackThatStartsAlsoEnds) {
    AdDevice simulator{DeviceKind::simulator};
    simulator.setup(R"({"appodeal": {"rate": -1}, "chartboost": {}})");
    simulator.ads.show(rewardedVideo);
    // No "load" appears, since the simulated playback does not go through the SDK. "start" comes
    // after "closed" here, and what matters is that an "end" follows it.
    EXPECT_EQ(simulator.trace, (Trace{"reward", "closed", "start", "end"}));
}

}  // namespace
}  // namespace tilepop
