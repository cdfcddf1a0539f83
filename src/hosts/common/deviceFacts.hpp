#pragma once

#include "engine/ports/system.hpp"

namespace tilepop {

/// The facts that every host starts from: the version of this build, and the language and country of a locale such as
/// "ru", "en-GB" or "pt_BR.UTF-8". A locale that names no language gives English.
DeviceInfo deviceSpeaking(std::string_view locale);

/// Makes a device pass for a phone of the platform "android" or "ios", built for that platform's own store.
void poseAsPhone(DeviceInfo& device, std::string_view platform);

}  // namespace tilepop
