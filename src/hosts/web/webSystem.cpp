#include "hosts/web/webSystem.hpp"

#include "engine/lifetime.hpp"
#include "hosts/common/deviceFacts.hpp"

#include <emscripten.h>

#include <iostream>

// clang-format off
EM_JS(void, pageOpen, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); })
EM_JS(bool, pageConfirm, (const char* text), { return window.confirm(UTF8ToString(text)); })
// clang-format on

namespace tilepop {

WebSystem::WebSystem() : device_{deviceSpeaking(emscripten_run_script_string("navigator.language"))} {
    device_.simulator = false;
    device_.platformName = "html5";
}

void WebSystem::print(std::string_view line) {
    std::cout << line << std::endl;
}

void WebSystem::openURL(const std::string& url) {
    pageOpen(url.c_str());
}

void WebSystem::showAlert(const NativeAlert& alert, std::function<void(int button)> answer) {
    alerts_.emplace_back(alert, std::move(answer));
}

void WebSystem::runAlerts() {
    for (const auto& [alert, answer] : std::exchange(alerts_, {})) {
        const bool confirmed = pageConfirm((alert.title + "\n\n" + alert.text).c_str());
        call(answer, confirmed ? static_cast<int>(alert.buttons.size()) : 0);
    }
}

}  // namespace tilepop
