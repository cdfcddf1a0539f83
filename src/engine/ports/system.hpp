#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tilepop {

class PageScripts;

/// What a host knows about the device. A fact it does not have is empty.
struct DeviceInfo {
    bool simulator = true;               ///< True on the desktop.
    std::string platformName = "linux";  ///< "android", "ios", "html5", or the system that the simulator runs on.
    std::string storeName = "none";      ///< The store the build is made for: "apple", "google", "amazon".
    std::string localeLanguage = "en";
    std::string localeCountry;
    std::string interfaceLanguage = "en";  ///< May carry a country, as in "en_GB".
    std::string appVersion;
    std::string osVersion;
    std::string deviceId;
    std::string vendorId;
    std::string advertisingId;
};

enum class SystemBars { normal, immersiveSticky };

struct NativeAlert {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
};

/// The services of the operating system. Those with a body are ones that only some devices have.
class System {
public:
    virtual ~System() = default;

    virtual const DeviceInfo& device() const = 0;

    /// Writes one line of the log.
    virtual void print(std::string_view line) = 0;

    virtual void openURL(const std::string& url) = 0;

    /// Answers, never from inside this call, with the pressed button's position from 1, or 0 when it was dismissed.
    virtual void showAlert(const NativeAlert& alert, std::function<void(int button)> answer) = 0;

    /// Asks the host to end the application after this frame.
    virtual void requestExit() = 0;

    /// While it is on, the host sends what is typed as `TextEvent`s and shows a keyboard where one is needed.
    virtual void textEntry(bool on) = 0;

    /// The web page that the game runs in; null everywhere but on the HTML5 build.
    virtual PageScripts* page() { return nullptr; }

    virtual void hideStatusBar() {}
    virtual SystemBars systemBars() const { return SystemBars::normal; }
    virtual void systemBars(SystemBars /*mode*/) {}

    /// Shows the store's rating page of the application with this id; false where there is no store.
    virtual bool showStoreRating(const std::string& /*appId*/) { return false; }
    /// Shows the system's own review prompt; false where there is none.
    virtual bool requestReview() { return false; }
};

}  // namespace tilepop
