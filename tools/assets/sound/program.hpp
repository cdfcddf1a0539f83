#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tilepop::assets {

/// Runs an installed program, without a shell, with all it prints going to the file `log`. Says whether it succeeded;
/// throws when it cannot be started.
[[nodiscard]] bool runProgram(std::vector<std::string> command, const std::filesystem::path& log);

}  // namespace tilepop::assets
