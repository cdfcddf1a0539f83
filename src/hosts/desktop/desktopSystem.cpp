/*
 * Serves the engine's requests to the platform through SDL, standard error and the documents
 * folder. Construction settles the facts about the device and its id, which is read from a file or
 * made up. Alerts are queued when asked for and shown later by runAlerts, which blocks on each
 * message box and hands the pressed button to its answer. An id that could not be saved stays in
 * use for the run, and keepIdentity tries the file again.
 */
#include "hosts/desktop/desktopSystem.hpp"

#include "engine/lifetime.hpp"
#include "engine/ports/files.hpp"
#include "hosts/common/deviceFacts.hpp"
#include "hosts/common/steadyClock.hpp"
#include "hosts/desktop/desktopWindow.hpp"

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include <iostream>
#include <utility>

namespace tilepop {
namespace {

constexpr std::string_view deviceIdFile = "device-id";

// The first variable that is set and not empty wins: with LC_ALL empty, LC_MESSAGES unset and
// LANG=ru_RU.UTF-8 the result is ru_RU.UTF-8. When none qualifies the result is empty.
std::string userLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = SDL_getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

std::string kernelRelease() {
    utsname names{};
    uname(&names);
    return names.release;
}

int ask(const NativeAlert& alert, SDL_Window* parent) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (const std::string& label : alert.buttons) {
        // Ids count from 1, which leaves 0 to mean that no button was pressed.
        buttons.push_back({.buttonid = static_cast<int>(buttons.size()) + 1, .text = label.c_str()});
    }
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 .window = parent,
                                 .title = alert.title.c_str(),
                                 .message = alert.text.c_str(),
                                 .numbuttons = static_cast<int>(buttons.size()),
                                 .buttons = buttons.data()};
    int pressed = 0;
    // SDL reports -1 for a box closed without a choice. That becomes 0, as does a box that could
    // not be shown.
    return SDL_ShowMessageBox(&box, &pressed) == 0 ? std::max(pressed, 0) : 0;
}

}  // namespace

DesktopSystem::DesktopSystem(DesktopWindow& window, Files& files, const std::string& language,
                             const std::string& platform)
    : window_{window}, files_{files}, device_{deviceSpeaking(language.empty() ? userLocale() : language)} {
    device_.osVersion = kernelRelease();
    if (platform != "simulator") poseAsPhone(device_, platform);
    device_.deviceId = files.read(Folder::documents, deviceIdFile).value_or("");
    if (!device_.deviceId.empty()) return;

    // Each half is padded to 16 hex digits, so a seed of 255 gives 00000000000000ff.
    device_.deviceId = fmt::format("{:016x}{:016x}", freshSeed(), freshSeed());
    if (!files.write(Folder::documents, deviceIdFile, device_.deviceId)) {
        print("ERROR: [host]\tthe documents folder cannot be written; progress will not be kept");
        identityUnwritten_ = true;
    }
}

void DesktopSystem::keepIdentity() {
    // The flag is cleared before the write, so a call that the write itself leads to finds nothing
    // to do. A failed write sets it again.
    if (std::exchange(identityUnwritten_, false)) {
        identityUnwritten_ = !files_.write(Folder::documents, deviceIdFile, device_.deviceId);
    }
}

void DesktopSystem::print(std::string_view line) {
    std::cerr << line << '\n';
}

void DesktopSystem::openURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) print(fmt::format("ERROR: [host]\tcannot open {}: {}", url, SDL_GetError()));
}

void DesktopSystem::showAlert(const NativeAlert& alert, std::function<void(int button)> answer) {
    alerts_.emplace_back(alert, std::move(answer));
}

void DesktopSystem::runAlerts() {
    // The queue is emptied before the first box opens. An answer may therefore ask for another
    // alert without disturbing this loop, and that one waits for the next call.
    for (const auto& [alert, answer] : std::exchange(alerts_, {})) call(answer, ask(alert, window_.handle()));
}

void DesktopSystem::textEntry(bool on) {
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace tilepop
