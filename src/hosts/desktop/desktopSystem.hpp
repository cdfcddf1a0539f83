#pragma once

#include "engine/ports/system.hpp"

#include <deque>

namespace tilepop {

class Files;
class DesktopWindow;

class DesktopSystem final : public System {
public:
    /// An empty `language` is the user's own. The device's id is made up once and kept among the documents.
    DesktopSystem(DesktopWindow& window, Files& files, const std::string& language, const std::string& platform);

    /// Writes the device's id again if its first write failed: the host calls it after a write that took.
    void keepIdentity();

    bool exitRequested() const { return exitRequested_; }
    /// Shows the alerts that were asked for, and waits for each. The host calls it between frames.
    void runAlerts();

    const DeviceInfo& device() const override { return device_; }
    void print(std::string_view line) override;
    void openURL(const std::string& url) override;
    void showAlert(const NativeAlert& alert, std::function<void(int button)> answer) override;
    void requestExit() override { exitRequested_ = true; }
    void textEntry(bool on) override;

private:
    DesktopWindow& window_;
    Files& files_;
    DeviceInfo device_;
    bool identityUnwritten_ = false;
    std::deque<std::pair<NativeAlert, std::function<void(int)>>> alerts_;
    bool exitRequested_ = false;
};

}  // namespace tilepop
