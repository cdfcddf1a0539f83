#pragma once

#include <string>
#include <string_view>

namespace tilepop::drive {

class Game;

/// Does one line of a script and gives its answer, a line of JSON. docs/drive.md lists the commands.
std::string runCommand(Game& game, std::string_view line);

}  // namespace tilepop::drive
