/*
 * Notes requests in public lists and counters, and makes up the device facts that go with them. An
 * alert is stored twice: `alerts` keeps it as a record, while `openAlerts_` holds its callback
 * until `answerAlert` takes it, oldest first. The facts in `info` decide whether a rating or
 * review request is accepted and counted.
 */
#include "hosts/headless/recordingSystem.hpp"

#include "engine/lifetime.hpp"
#include "hosts/common/deviceFacts.hpp"

#include <algorithm>
#include <iostream>

namespace tilepop {

DeviceInfo imaginaryDevice(DeviceKind kind, std::string_view language) {
    DeviceInfo device = deviceSpeaking(language);
    device.osVersion = "1.0";
    device.deviceId = "headless-device";
    if (kind == DeviceKind::simulator) return device;

    const bool ios = kind == DeviceKind::ios;
    poseAsPhone(device, ios ? "ios" : "android");
    device.vendorId = ios ? "headless-vendor" : "";
    device.advertisingId = "headless-advertising";
    return device;
}

bool RecordingSystem::logged(std::string_view text) const {
    // Lines printed while `printsLog` is set are not kept, so they are not found here.
    return std::any_of(log.begin(), log.end(), [text](const auto& line) { return line.find(text) != line.npos; });
}

void RecordingSystem::print(std::string_view line) {
    if (printsLog) {
        std::cerr << line << '\n';
    } else {
        log.emplace_back(line);
    }
}

void RecordingSystem::showAlert(const NativeAlert& alert, std::function<void(int button)> answer) {
    alerts.push_back(alert);
    openAlerts_.push_back(std::move(answer));
}

bool RecordingSystem::answerAlert(int button) {
    if (openAlerts_.empty()) return false;
    // The callback leaves the queue before it runs, since it may itself show or answer an alert.
    const auto answer = std::move(openAlerts_.front());
    openAlerts_.pop_front();
    call(answer, button);
    return true;
}

bool RecordingSystem::showStoreRating(const std::string& appId) {
    if (info.simulator) return false;
    storeRatings.push_back(appId);
    return true;
}

bool RecordingSystem::requestReview() {
    if (info.platformName != "ios") return false;
    ++reviewRequests;
    return true;
}

}  // namespace tilepop
