/*
 * Builds a device description from a locale name, and can then overwrite its platform, store and
 * system version with those of a phone.
 */
#include "hosts/common/deviceFacts.hpp"

namespace tilepop {

DeviceInfo deviceSpeaking(std::string_view locale) {
    DeviceInfo device{.appVersion = TILEPOP_VERSION};
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return device;

    // "pt_BR.UTF-8" arrives here as "pt_BR" and gives "pt", "BR" and "pt_BR"; "en-GB" gives the
    // interface language "en_GB", always with an underscore.
    const std::size_t separator = locale.find_first_of("_-");
    device.interfaceLanguage = device.localeLanguage = locale.substr(0, separator);
    if (separator != std::string::npos) {
        device.localeCountry = locale.substr(separator + 1);
        device.interfaceLanguage += "_" + device.localeCountry;
    }
    return device;
}

void poseAsPhone(DeviceInfo& device, std::string_view platform) {
    const bool ios = platform == "ios";
    device.simulator = false;
    device.platformName = platform;
    device.storeName = ios ? "apple" : "google";
    device.osVersion = ios ? "12.1" : "9";
}

}  // namespace tilepop
