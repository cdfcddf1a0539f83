/*
 * Answers questions about the device, its identity and its files, and passes application events
 * on. The constructor creates `bridge_` only when there is a page, and most methods branch on it:
 * with a bridge they ask the page's script, without one they use the engine's device facts and
 * files. Application events enter through relay(), which sends them to the script or to
 * `listeners_`; listen() registers with the same side. The simulator's identity lives in a file,
 * and simulatorId() and dataSave() share `identityUnwritten_` to repeat a write that failed.
 */
#include "umbo/device.hpp"

#include "engine/engine.hpp"
#include "umbo/bridge.hpp"
#include "umbo/core.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

namespace tilepop::umbo {
namespace {

constexpr std::string_view identityFile = "umbo.device";
constexpr std::string_view placeholderId = "012345678912345";

// The enumerator's value is the index, so the names must keep the order of Folder.
std::string_view nameOf(Folder folder) {
    constexpr std::array names{"resources", "documents", "temporary", "caches"};
    return names[static_cast<std::size_t>(folder)];
}

// Used in both directions, by nameOf() and eventNamed(), so the order must match that of AppEvent.
constexpr std::array eventNames{"applicationStart", "applicationSuspend", "applicationResume", "applicationExit"};

std::string_view nameOf(AppEvent event) {
    return eventNames[static_cast<std::size_t>(event)];
}

// A missing name is looked up as "", which matches no event and gives nullopt.
std::optional<AppEvent> eventNamed(const std::optional<std::string>& name) {
    // NOLINTNEXTLINE(readability-qualified-auto): an iterator, whatever the library makes of it.
    const auto found = std::find(eventNames.begin(), eventNames.end(), name.value_or(""));
    if (found == eventNames.end()) return std::nullopt;
    return static_cast<AppEvent>(found - eventNames.begin());
}

std::optional<std::string> unlessEmpty(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return text;
}

// A component past the end counts as 0, which makes "1.2" equal to "1.2.0".
std::int64_t component(const std::vector<std::string>& components, std::size_t index) {
    return index < components.size() ? wholeNumber(components[index]).value_or(0) : 0;
}

}  // namespace

bool versionAtLeast(std::string_view version, std::string_view required) {
    if (version.empty() || required.empty()) return true;
    const auto have = Array::split(version, ".");
    const auto need = Array::split(required, ".");
    for (std::size_t i = 0; i < std::max(have.size(), need.size()); ++i) {
        // The first difference decides, by number and not by text: "1.10" against "1.9" compares
        // 10 with 9 and gives true.
        if (component(have, i) != component(need, i)) return component(have, i) > component(need, i);
    }
    return true;
}

Device::Device(Engine& engine, Log& log) : engine_{engine}, log_{log.px("umbo.device")} {
    engine_.events.listen<AppEvent>(*this, [this](AppEvent event) { relay(event); });
    if (PageScripts* page = engine.system.page()) bridge_ = std::make_unique<Bridge>(*page, "umbo_device_js");
}

// Defined here, where Bridge is a complete type; the header only declares it, and unique_ptr needs
// the whole type to delete it.
Device::~Device() = default;

std::string Device::platform() const {
    return isSimulator() ? "simulator" : engine_.system.device().platformName;
}

bool Device::isSimulator() const {
    return engine_.system.device().simulator;
}

std::string Device::osID() const {
    if (bridge_) return bridge_->call("osID").text().value_or("");
    return engine_.system.device().platformName;
}

std::string Device::platformID() const {
    // In a page the two parts come from the script, and a missing browser id leaves the text
    // ending in ":".
    if (bridge_) return osID() + ":" + browserID().value_or("");
    return isSimulator() ? "simulator:" + osID() : osID();
}

std::optional<std::string> Device::browser() const {
    if (bridge_) return bridge_->call("browser").text();
    log_.warning("browser is not available on this platform");
    return std::nullopt;
}

std::optional<std::string> Device::browserID() const {
    // Outside a page this goes through browser(), which logs the warning and returns nothing.
    return bridge_ ? bridge_->call("browserID").text() : browser();
}

// The page's identity comes first, then the simulator's, then one prefixed with the store's name.
// A vendor id "V1" on "apple" gives "apple:V1"; on "google" the advertising id is used only when
// the device id is the placeholder. Changing the form of the result changes the key of the login.
std::string Device::id() {
    if (bridge_) return bridge_->call("id").text().value_or("");

    const DeviceInfo& info = engine_.system.device();
    if (info.simulator) return simulatorId();

    const bool byVendor = info.storeName == "apple" && !info.vendorId.empty();
    const bool byAdvertising =
        info.storeName == "google" && info.deviceId == placeholderId && !info.advertisingId.empty();
    if (byVendor) return info.storeName + ":" + info.vendorId;
    return info.storeName + ":" + (byAdvertising ? info.advertisingId : info.deviceId);
}

std::string Device::simulatorId() {
    // A stored identity wins over the one in memory, so it survives a restart.
    if (const auto stored = dataLoad(identityFile); stored && !stored->empty()) return *stored;

    // Remembered, so that a folder that cannot be written does not make a new player of every login.
    if (simulatorId_.empty()) {
        simulatorId_ = fmt::format("simulator:{}-{}", engine_.clock.now(), engine_.decor.range(100000, 999999));
    }
    // Reached on each call until the file can be read back, so every such call tries the write
    // again.
    identityUnwritten_ = !fileSave(simulatorId_, identityFile);
    return simulatorId_;
}

Language Device::language() const {
    const DeviceInfo& info = engine_.system.device();
    // Android takes both parts from the locale. Elsewhere "pt_BR" gives "pt" and "BR", while a
    // plain "pt" takes its country from the locale.
    if (info.platformName == "android") return {info.localeLanguage, info.localeCountry};

    const auto parts = Array::split(info.interfaceLanguage, "_");
    return {parts.front(), parts.size() > 1 ? parts[1] : info.localeCountry};
}

std::optional<std::string> Device::buildVersion() const {
    return unlessEmpty(engine_.system.device().appVersion);
}

std::optional<std::string> Device::platformVersion() const {
    return unlessEmpty(engine_.system.device().osVersion);
}

bool Device::isVersionAbove(std::string_view version) const {
    // The developer's version replaces the build's when set. An equal version passes too, and so
    // does an unknown one, which is compared as "".
    return versionAtLeast(devVersion_.value_or(buildVersion().value_or("")), version);
}

bool Device::isPlatformVersionAbove(std::string_view version) const {
    return versionAtLeast(platformVersion().value_or(""), version);
}

bool Device::hasPath(std::string_view operation, std::string_view name, Folder folder) const {
    if (engine_.files.path(folder, name)) return true;
    log_.warning(fmt::format("{}:no path for", operation), name, nameOf(folder));
    return false;
}

std::optional<std::string> Device::fileLoad(std::string_view name) const {
    // A file among the documents hides the packaged one of the same name.
    if (auto text = fileLoad(name, Folder::documents)) return text;
    return fileLoad(name, Folder::resources);
}

std::optional<std::string> Device::fileLoad(std::string_view name, Folder folder) const {
    if (!hasPath("loadFile", name, folder)) return std::nullopt;
    return engine_.files.read(folder, name);
}

bool Device::fileSave(std::string_view text, std::string_view name, Folder folder) {
    if (!hasPath("saveFile", name, folder)) return false;
    if (engine_.files.write(folder, name, text)) return true;
    log_.error("saveFile:cannot write", name, nameOf(folder));
    return false;
}

void Device::fileRemove(std::string_view name) {
    if (hasPath("removeFile", name, Folder::documents)) engine_.files.remove(Folder::documents, name);
    if (bridge_) bridge_->call("_storageRemove", name);
}

std::optional<std::string> Device::dataLoad(std::string_view name) const {
    // When the page's storage has no such text, the documents folder is still tried.
    if (auto stored = bridge_ ? bridge_->call("_storageLoad", name).text() : std::nullopt) return stored;
    return fileLoad(name, Folder::documents);
}

bool Device::dataSave(std::string_view text, std::string_view name) {
    if (!bridge_) {
        const bool took = fileSave(text, name);
        // Written with the records once they take, or the next start would be another device, and another player.
        if (took && std::exchange(identityUnwritten_, false)) {
            // The exchange has cleared the flag; a failure here sets it again, so the next save
            // that takes makes another attempt.
            identityUnwritten_ = !fileSave(simulatorId_, identityFile);
        }
        return took;
    }
    // An answer without a flag counts as a failure, just like false.
    if (bridge_->call("_storageSave", name, text).flag() == true) return true;
    log_.warning("dataSave:the browser's storage is full or forbidden", name);
    return false;
}

Device& Device::storage(std::string_view fbAppId, std::string_view title) {
    if (bridge_) bridge_->call("_storageDir", fbAppId.empty() ? title : fbAppId);
    return *this;
}

JsonDocument Device::packagedDocument(std::string_view name) const {
    const std::string file = fmt::format("streamingAssets/{}.json", name);
    const auto text = fileLoad(file, Folder::resources);
    if (!text) return {};
    const auto document = JsonDocument::parse(*text);
    if (!document) log_.error("not JSON:", file);
    return document.value_or(JsonDocument{});
}

void Device::download(std::string url, DownloadOptions options, const Owner& owner,
                      std::function<void(const Download&)> callback) {
    if (options.file.empty()) {
        options.file = fmt::format("download-{}{}", engine_.clock.now(), engine_.decor.range(0, 1000));
    }
    auto answer = owner.guard([callback = std::move(callback)](const Download& result) { call(callback, result); });

    const auto path = engine_.files.path(options.dir, options.file);
    if (!path) {
        // Put off with a timer, so that the callback does not run inside this call.
        engine_.timers.delayProtected(0ms, *this, [answer]() mutable { answer(Download{.isError = true}); });
        return;
    }

    const Download done{.file = options.file, .dir = options.dir, .path = *path};
    // The request is tied to this Device, whose fileSave() it needs, while `answer` is guarded by
    // the caller's `owner`.
    engine_.http.send({.method = options.method, .url = std::move(url), .sizeLimit = options.sizeLimit}, *this,
                      [this, done, answer](const HttpResponse& response) mutable {
                          // Integer division keeps 200 to 299: 204 gives 2, but 304 gives 3 and is
                          // an error.
                          const bool arrived = !response.isError && response.status / 100 == 2;
                          // Nothing is written unless the response arrived, so the body of an
                          // error page does not become the file.
                          const bool saved = arrived && fileSave(response.body, done.file, done.dir);
                          answer(saved ? done : Download{.isError = true});
                      });
}

void Device::listen(const Owner& owner, std::function<void(AppEvent)> listener) {
    if (!bridge_) {
        listeners_.listen<AppEvent>(owner, std::move(listener));
        return;
    }
    const auto hear = [listener = std::move(listener)](JsonView record) {
        // Records whose type is not one of `eventNames` are dropped.
        if (const auto event = eventNamed(record["type"].text())) listener(*event);
    };
    bridge_->call("listen", Bridge::listener(owner, hear));
}

void Device::relay(AppEvent event) {
    if (paused_) {
        // An event during a pause is logged and lost; unpause() does not replay it.
        log_.debug("event:[paused]", nameOf(event));
    } else if (bridge_) {
        bridge_->call("event", Params{{"type", nameOf(event)}});
    } else {
        listeners_.send(event);
    }
}

}  // namespace tilepop::umbo
