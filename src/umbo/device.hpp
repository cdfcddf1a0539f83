#pragma once

#include "engine/events.hpp"
#include "engine/json.hpp"
#include "engine/ports/files.hpp"
#include "engine/ports/http.hpp"
#include "umbo/log.hpp"

namespace tilepop {
class Engine;
}

namespace tilepop::umbo {

class Bridge;

struct Language {
    std::string language;
    std::string country;
};

struct DownloadOptions {
    HttpMethod method = HttpMethod::get;
    std::string file;  ///< Made up when empty.
    Folder dir = Folder::temporary;
    std::size_t sizeLimit = HttpRequest{}.sizeLimit;
};

/// How a download ended.
struct Download {
    bool isError = false;
    std::string file;
    Folder dir = Folder::temporary;
    std::string path;
};

/// True when `version` is at least `required`, or when either is empty. A component that is no number counts as 0.
bool versionAtLeast(std::string_view version, std::string_view required);

/// What the game asks about the device and its files, and the relay of application events. On the HTML5 build the
/// identity, the browser's facts, the relay and the save files are those of the page's bridge `umbo_device_js`.
class Device final : public Owner {
public:
    Device(Engine& engine, Log& log);
    ~Device();

    /// "simulator" (the desktop), "android", "ios" or "html5".
    std::string platform() const;
    bool platform(std::string_view name) const { return platform() == name; }
    bool isSimulator() const;
    std::string osID() const;
    std::string platformID() const;
    std::optional<std::string> browser() const;
    std::optional<std::string> browserID() const;

    /// The identity that the game server knows this device by. It is the key of the login: never log it.
    std::string id();

    Language language() const;

    std::optional<std::string> buildVersion() const;
    std::optional<std::string> platformVersion() const;
    bool isVersionAbove(std::string_view version) const;
    bool isPlatformVersionAbove(std::string_view version) const;
    void setDevVersion(std::string version) { devVersion_ = std::move(version); }

    /// Looks among the documents first, and then among the packaged files.
    std::optional<std::string> fileLoad(std::string_view name) const;
    std::optional<std::string> fileLoad(std::string_view name, Folder folder) const;
    /// Replaces the file as a whole or not at all; a failure is logged.
    bool fileSave(std::string_view text, std::string_view name, Folder folder = Folder::documents);
    void fileRemove(std::string_view name);

    /// The save files of the player's data. The first save that takes also writes an identity whose write failed.
    std::optional<std::string> dataLoad(std::string_view name) const;
    bool dataSave(std::string_view text, std::string_view name);
    /// Names the area of the browser's storage that holds them: after the social application, else after the title.
    Device& storage(std::string_view fbAppId, std::string_view title);

    /// The packaged default document "streamingAssets/<name>.json". One that is missing reads as empty, and so does
    /// one that is not JSON, after an error line.
    JsonDocument packagedDocument(std::string_view name) const;

    /// Answers once, in a later frame. A file name that would leave its folder is an error.
    void download(std::string url, DownloadOptions options, const Owner& owner,
                  std::function<void(const Download&)> callback);

    /// Hears the application events, except those that arrive during a pause.
    void listen(const Owner& owner, std::function<void(AppEvent)> listener);
    void pause() { paused_ = true; }
    void unpause() { paused_ = false; }

private:
    std::string simulatorId();
    bool hasPath(std::string_view operation, std::string_view name, Folder folder) const;
    void relay(AppEvent event);

    Engine& engine_;
    Logger log_;
    std::unique_ptr<Bridge> bridge_;  // Null outside a page.
    Events listeners_;
    std::optional<std::string> devVersion_;
    std::string simulatorId_;
    bool identityUnwritten_ = false;  // The write of `simulatorId_` failed.
    bool paused_ = false;
};

}  // namespace tilepop::umbo
