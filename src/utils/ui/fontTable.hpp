#pragma once

#include <map>
#include <string>
#include <variant>

namespace tilepop {

class JsonView;

enum class FONT { pBold, pRegular, coiny, bernier };

/// A font of the table, or the path of any other without its extension.
using FontChoice = std::variant<FONT, std::string>;

struct FontRecord {
    std::string name;  ///< The path without its extension; empty for the system font.
    float offset = 0;  ///< How far its texts are moved down, as a share of their size.
};

/// The game's fonts, with the offsets that centre them on this platform.
class FontTable {
public:
    using Offsets = std::map<std::string, float>;

    FontTable(std::string platformID, std::string platform)
        : platformID_{std::move(platformID)}, platform_{std::move(platform)} {}

    /// `offsets` are by platform id ("simulator:ios") or platform name ("ios").
    void define(FONT font, std::string name, const Offsets& offsets = {});
    /// Replaces offsets by those of a "fontfix" document: font key to platform to offset. An offset of more than the
    /// font's size changes nothing. Returns those that it set.
    Offsets applyFix(JsonView fix);

    FontRecord operator[](const FontChoice& font) const;

private:
    std::string platformID_;
    std::string platform_;
    std::map<FONT, FontRecord> records_;
};

}  // namespace tilepop
