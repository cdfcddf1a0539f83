#pragma once

#include "engine/ports/system.hpp"

namespace tilepop {

class WebSystem final : public System {
public:
    WebSystem();

    const DeviceInfo& device() const override { return device_; }
    void print(std::string_view line) override;
    void openURL(const std::string& url) override;
    /// The browser's own box: "OK" is the last button, and "Cancel" dismisses it.
    void showAlert(const NativeAlert& alert, std::function<void(int button)> answer) override;
    /// A page cannot close itself.
    void requestExit() override {}
    /// This host reports no keys.
    void textEntry(bool /*on*/) override {}

    /// Shows the alerts that were asked for. The host calls it between frames.
    void runAlerts();

private:
    DeviceInfo device_;
    std::vector<std::pair<NativeAlert, std::function<void(int)>>> alerts_;
};

}  // namespace tilepop
