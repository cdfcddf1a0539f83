#pragma once

#include <string>

namespace tilepop {
class Label;
class NameLookup;
}  // namespace tilepop

namespace tilepop::team {

// Names, descriptions and messages come from other players, and may hold anything.

/// At most `longest` characters of valid UTF-8, with a blank for each line break or other control character.
std::string plainLine(std::string_view text, std::size_t longest);

/// Shows a name within `room`: one that is a little too wide is squeezed, a longer one ends in "..".
void showName(Label& label, std::string_view name, float room);

/// The same for the name that a lookup finds for `id`.
void showName(Label& label, NameLookup& names, const std::string& id, float room);

}  // namespace tilepop::team
