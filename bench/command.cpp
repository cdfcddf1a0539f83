/*
 * Runs a command through the shell from the build folder, gathering its standard output byte by
 * byte; a non-zero exit status discards what was gathered.
 */
#include "command.hpp"

#include <cstdio>

namespace tilepop {

std::optional<std::string> outputOf(const std::string& command) {
    std::FILE* pipe = popen(("cd '" TILEPOP_BUILD_DIR "' && " + command).c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string output;
    for (int byte = std::fgetc(pipe); byte != EOF; byte = std::fgetc(pipe)) output += static_cast<char>(byte);
    if (pclose(pipe) != 0) return std::nullopt;
    return output;
}

}  // namespace tilepop
