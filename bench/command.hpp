#pragma once

#include <optional>
#include <string>

namespace tilepop {

/// Runs a shell command in the build folder and gives what it printed; nothing when it failed.
std::optional<std::string> outputOf(const std::string& command);

}  // namespace tilepop
