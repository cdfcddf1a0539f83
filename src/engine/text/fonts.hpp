#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tilepop {

class Diagnostics;
class Files;
class Font;

/// Loads the packaged fonts and keeps the atlas that their glyphs are drawn from.
class Fonts {
public:
    /// A glyph that a font lacks comes from the first of `fallbacks` that has it; the first is also the system font.
    Fonts(Files& files, Diagnostics& diagnostics, std::vector<std::string> fallbacks);
    ~Fonts();

    /// The font of a path without its extension, or the system font for the empty name. One that is missing or damaged
    /// is reported, and the fallbacks stand in for it.
    Font& get(std::string_view name);

private:
    struct Library;
    std::unique_ptr<Library> library_;
};

}  // namespace tilepop
