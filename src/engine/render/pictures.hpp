#pragma once

#include "engine/ports/files.hpp"
#include "engine/render/picture.hpp"

#include <map>

namespace tilepop {

class Diagnostics;
class Screen;

/// Loads pictures. Those of one file share a texture, and pixels are decoded only when they are first drawn. A file
/// that is missing or damaged is reported and gives an empty picture.
class Pictures {
public:
    Pictures(Files& files, const Screen& screen, Diagnostics& diagnostics);
    ~Pictures();

    /// A packaged picture, from its "@2x" twin where the screen calls for that and there is one.
    Picture load(std::string_view path);
    /// Asks without reporting, for a picture that may well be absent.
    bool exists(std::string_view path) const;

    /// Exactly this file, a pixel to a unit: an atlas page, or something downloaded.
    Picture loadFile(Folder folder, std::string_view name);

private:
    Files& files_;
    const Screen& screen_;
    Diagnostics& diagnostics_;
    std::map<std::string, std::weak_ptr<Texture>, std::less<>> textures_;
};

}  // namespace tilepop
