#pragma once

#include "engine/ports/system.hpp"

#include <deque>

namespace tilepop {

enum class DeviceKind { simulator, android, ios };

/// The facts of a made-up device of that kind. `language` may carry a country, as in "en_GB".
DeviceInfo imaginaryDevice(DeviceKind kind, std::string_view language = "en");

/// An operating system that only notes what it is asked for.
class RecordingSystem final : public System {
public:
    DeviceInfo info;
    /// Sends the log to standard error instead of keeping it in `log`.
    bool printsLog = false;
    PageScripts* scripts = nullptr;  ///< With these it is a web page.

    std::vector<std::string> log;
    std::vector<std::string> openedURLs;
    std::vector<NativeAlert> alerts;
    std::vector<std::string> storeRatings;
    int reviewRequests = 0;
    bool exitRequested = false;
    bool textEntryOn = false;
    bool statusBarHidden = false;

    explicit RecordingSystem(DeviceInfo device = {}) : info{std::move(device)} {}

    /// Whether a line of the log holds `text`.
    bool logged(std::string_view text) const;
    /// Presses a button of the oldest alert that is still open; false without one.
    bool answerAlert(int button);

    const DeviceInfo& device() const override { return info; }
    PageScripts* page() override { return scripts; }
    void print(std::string_view line) override;
    void openURL(const std::string& url) override { openedURLs.push_back(url); }
    void showAlert(const NativeAlert& alert, std::function<void(int button)> answer) override;
    void requestExit() override { exitRequested = true; }
    void textEntry(bool on) override { textEntryOn = on; }
    void hideStatusBar() override { statusBarHidden = true; }
    SystemBars systemBars() const override { return bars_; }
    void systemBars(SystemBars mode) override { bars_ = mode; }
    bool showStoreRating(const std::string& appId) override;
    bool requestReview() override;

private:
    std::deque<std::function<void(int)>> openAlerts_;
    SystemBars bars_ = SystemBars::normal;
};

}  // namespace tilepop
