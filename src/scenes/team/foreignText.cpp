/*
 * Makes text from other players fit for a label: it is cut, freed of control characters, then
 * squeezed or shortened to its room.
 */
#include "scenes/team/foreignText.hpp"

#include "data/names.hpp"
#include "umbo/utf8.hpp"
#include "utils/ui/label.hpp"

#include <algorithm>

namespace tilepop::team {
namespace {

/// Letters that are squeezed further are hard to read.
constexpr float narrowest = 0.75f;
/// More than any plate has room for.
constexpr std::size_t longestShown = 40;

}  // namespace

std::string plainLine(std::string_view text, std::size_t longest) {
    std::string line = umbo::utf8::sub(text, 1, static_cast<int>(longest));
    // Taken as unsigned, the bytes of multi-byte characters are 128 or more and are not mistaken
    // for control characters.
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == '\x7f'; };
    std::replace_if(line.begin(), line.end(), isControl, ' ');
    return line;
}

void showName(Label& label, std::string_view name, float room) {
    const std::string line = plainLine(name, longestShown);
    label.setText(line);
    // In a room of 300, a text up to 400 wide is left whole, as 400 * 0.75 = 300. A wider one
    // loses one more character per round, down to one.
    for (int kept = umbo::utf8::length(line) - 1; kept > 0 && label.width() * narrowest > room; --kept) {
        label.setText(umbo::utf8::sub(line, 1, kept) + "..");
    }
    label.setWidth(room);
}

void showName(Label& label, NameLookup& names, const std::string& id, float room) {
    names.id(id, label, [&label, room](const std::string& name) { showName(label, name, room); });
}

}  // namespace tilepop::team
