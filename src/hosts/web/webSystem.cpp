/*
 * Answers the engine's system requests by calling functions of the page through bridges, and fills
 * the device facts from the language that the page reports.
 */
#include "hosts/web/webSystem.hpp"

#include "hosts/common/deviceFacts.hpp"

namespace tilepop {

WebSystem::WebSystem(PageScripts& page)
    : page_{page}, system_{page, "system"}, device_{deviceSpeaking(system_.call("language").text().value_or(""))} {
    device_.simulator = false;
    device_.platformName = "html5";
    device_.appVersion.clear();  // A page is always the newest version.
}

void WebSystem::print(std::string_view line) {
    umbo::Bridge{page_, "umbo_log_js"}.call(line.starts_with("ERROR") ? "error" : "log", line);
}

void WebSystem::showAlert(const NativeAlert& alert, std::function<void(int button)> answer) {
    const int lastButton = static_cast<int>(alert.buttons.size());
    const auto hear = [lastButton, answer = std::move(answer)](JsonView confirmed) {
        // With two buttons, a yes answers 2; a no, or a reply that is not a flag, answers 0.
        call(answer, confirmed.flag() == true ? lastButton : 0);
    };
    system_.call("confirm", alert.title + "\n\n" + alert.text, umbo::Bridge::answer(*this, hear));
}

}  // namespace tilepop
