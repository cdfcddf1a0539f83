/*
 * Runs Device and Log against a headless host whose system, files and HTTP answers the tests set
 * by hand. A test changes system.info, the file store or the responder, calls the device, and then
 * reads the result or the recorded log lines. Building a second Device on the same host stands for
 * the next start of the application, which shows what was really stored.
 */
#include "umbo/device.hpp"

#include "hosts/headless/headlessHost.hpp"
#include "umbo/tables.hpp"

#include <gmock/gmock.h>

namespace tilepop::umbo {
namespace {

using testing::ElementsAre;

// The host is a base class, so its system and engine exist before the members that use them; log
// must stay declared ahead of device, which is built with it.
struct DeviceTest : testing::Test, HeadlessHost {
    Log log{system};
    Device device{engine, log};
};

TEST_F(DeviceTest, MuteFlagsActOnLoggersThatExist) {
    const Logger logger = log.px("main");
    system.log.clear();
    log.setMute({.d = true, .print = true});
    logger.debug("hidden");
    log.print("hidden");
    logger.warning("n", 2, std::optional<int>{});
    // Only d is named here, and print stays muted: flags left out keep their earlier setting. The
    // logger made before both calls follows them too.
    log.setMute({.d = false});
    log.print("hidden");
    system.info = imaginaryDevice(DeviceKind::android);
    logger.debug("on", true);
    EXPECT_THAT(system.log, ElementsAre("WARNING: [main]\tn\t2\tnil", "[main] on true"));
}

TEST_F(DeviceTest, ADumpIndentsWhatIsNested) {
    system.log.clear();
    Object::dump(log, Value{Params{{"a", List{"x"}}}}, "top");
    const std::string rule(30, '-');
    EXPECT_THAT(system.log, ElementsAre("top { " + rule, "  a : list", "\ta { " + rule, "\t  1 : x (string)",
                                        "\ta } " + rule, "top } " + rule));
}

TEST(Version, IsComparedByComponents) {
    // Numbers are compared from left to right, so 1.0.16 is below 1.1.0 because 0 < 1 settles it
    // before 16 is reached. Missing components count as zero, an empty version on either side
    // passes, and the x in 1.x does not reach 1.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.0.16", "1.1.0", false}, {"2.0", "1.5", true}, {"11.0", "10.3", true}, {"10.2", "10.3", false},
        {"1.0", "1.0.0", true},     {"", "9", true},      {"1", "", true},        {"1.x", "1.1", false}};
    for (const auto& [version, required, expected] : cases) {
        EXPECT_EQ(versionAtLeast(version, required), expected) << version << " against " << required;
    }
}

TEST_F(DeviceTest, TheSimulatorKeepsItsIdentityAndNeverLogsIt) {
    const std::string id = device.id();
    EXPECT_THAT(id, testing::MatchesRegex("simulator:1700000000-[0-9]{6}"));
    EXPECT_EQ(Device(engine, log).id(), id);
    EXPECT_FALSE(system.logged(id));

    // The identity lives in this file; without it the next Device makes up a new one.
    device.fileRemove("umbo.device");
    EXPECT_NE(Device(engine, log).id(), id);
}

TEST_F(DeviceTest, AnIdentityThatCouldNotBeWrittenIsWrittenWithTheFirstSaveThatTakes) {
    files.diskFull = true;
    const std::string id = device.id();
    // The id could not be stored when it was made, and this save fails as well. The later
    // successful save of other data also writes the pending id, so the new Device below finds it.
    EXPECT_FALSE(device.dataSave("{}", "udata.orv"));
    files.diskFull = false;
    EXPECT_TRUE(device.dataSave("{}", "udata.orv"));
    EXPECT_EQ(Device(engine, log).id(), id) << "the next start is the same device";
}

TEST_F(DeviceTest, APhoneIsKnownByItsStore) {
    system.info = {.simulator = false, .storeName = "google", .deviceId = "012345678912345", .vendorId = "v"};
    EXPECT_EQ(device.id(), "google:012345678912345");
    system.info.advertisingId = "ad";
    // For google the advertising id takes precedence over the device id. For apple the vendor id
    // is used although the advertising id is still set.
    EXPECT_EQ(device.id(), "google:ad");
    system.info.storeName = "apple";
    EXPECT_EQ(device.id(), "apple:v");
}

TEST_F(DeviceTest, TheInterfaceLanguageMayCarryACountry) {
    system.info = {.platformName = "ios", .localeLanguage = "de", .localeCountry = "US", .interfaceLanguage = "en_GB"};
    // On ios the interface language en_GB is split into en and GB, and the locale's US is not
    // used. On android the two locale fields are taken instead.
    EXPECT_EQ(device.language().language + device.language().country, "enGB");
    system.info.platformName = "android";
    EXPECT_EQ(device.language().language + device.language().country, "deUS");
}

TEST_F(DeviceTest, DocumentsHidePackagedFiles) {
    files.put(Folder::resources, "streamingAssets/a.json", "{broken");
    // A packaged document that does not parse counts as absent, and its path is logged.
    EXPECT_FALSE(device.packagedDocument("a").exists());
    EXPECT_TRUE(system.logged("streamingAssets/a.json"));

    files.put(Folder::resources, "b", "packaged");
    EXPECT_EQ(device.fileLoad("b"), "packaged");
    // fileLoad falls back to the packaged file, dataLoad does not. Once a file of the same name is
    // saved, it hides the packaged one.
    EXPECT_EQ(device.dataLoad("b"), std::nullopt);
    device.fileSave("own", "b");
    EXPECT_EQ(device.fileLoad("b"), "own");
}

TEST_F(DeviceTest, EventsOfAPauseAreLost) {
    std::vector<AppEvent> heard;
    device.listen(device, [&](AppEvent event) { heard.push_back(event); });
    device.pause();
    send(AppEvent::suspend);
    device.unpause();
    send(AppEvent::resume);
    EXPECT_THAT(heard, ElementsAre(AppEvent::resume));
}

TEST_F(DeviceTest, ADownloadStaysInItsFolder) {
    http.responder = [](const HttpRequest& request) {
        return request.url == "http://host/face" ? ScriptedHttp::ok("png") : HttpResponse{.status = 404};
    };
    std::vector<std::string> results;
    const auto note = [&](const Download& result) { results.push_back(result.isError ? "error" : result.file); };
    // A path that climbs out of the folder is refused before a request is sent, which is why three
    // downloads make two requests.
    device.download("http://host/face", {.file = "../udata.orv"}, device, note);
    frames(3);
    device.download("http://host/face", {.file = "face.png"}, device, note);
    device.download("http://host/gone", {}, device, note);
    frames(3);

    EXPECT_THAT(results, ElementsAre("error", "face.png", "error"));
    EXPECT_EQ(device.fileLoad("face.png", Folder::temporary), "png");
    EXPECT_EQ(http.requests.size(), 2u);
}

}  // namespace
}  // namespace tilepop::umbo
