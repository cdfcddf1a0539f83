#pragma once

#include "engine/ports/system.hpp"
#include "umbo/bridge.hpp"

namespace tilepop {

class WebSystem final : public System, public Owner {
public:
    explicit WebSystem(PageScripts& page);

    const DeviceInfo& device() const override { return device_; }
    PageScripts* page() override { return &page_; }
    void print(std::string_view line) override;
    void openURL(const std::string& url) override { system_.call("openURL", url); }
    /// The browser's own box: "OK" is the last button, and "Cancel" dismisses it.
    void showAlert(const NativeAlert& alert, std::function<void(int button)> answer) override;
    /// A page cannot close itself, so the host ends the game in it instead.
    void requestExit() override { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }
    void textEntry(bool on) override { umbo::Bridge{page_, "keyboard"}.call("textEntry", on); }

    /// The address of the web server that the page came from.
    std::string origin() const { return system_.call("origin").text().value_or(""); }

private:
    PageScripts& page_;
    umbo::Bridge system_;
    DeviceInfo device_;
    bool exitRequested_ = false;
};

}  // namespace tilepop
