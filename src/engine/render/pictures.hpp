#pragma once

#include "engine/ports/files.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/picture.hpp"

#include <functional>
#include <map>

namespace tilepop {

class Diagnostics;
class Screen;

/// Loads pictures. Those of one packaged file share a texture, and pixels are decoded only when they are first drawn.
/// A file that is missing or damaged is reported and gives an empty picture.
class Pictures {
public:
    /// Decodes the files that did not come with the game. A host may put a sturdier one here.
    std::function<std::optional<Bitmap>(std::string_view file)> foreignDecoder = decodeImage;

    Pictures(Files& files, const Screen& screen, Diagnostics& diagnostics);
    ~Pictures();

    /// A packaged picture, from its "@2x" twin where the screen calls for that and there is one.
    Picture load(std::string_view path);
    /// Asks without reporting, for a picture that may well be absent.
    bool exists(std::string_view path) const;

    /// Exactly this file, a pixel to a unit: an atlas page, or something downloaded.
    Picture loadFile(Folder folder, std::string_view name);

    /// A packaged picture decoded ahead of its first drawing, as on another thread while a window opens.
    struct Ahead {
        std::string file;  ///< The one that `load` takes for the picture on that screen.
        std::shared_ptr<const Bitmap> pixels;
    };
    /// Uses nothing of a `Pictures`, so any thread may call it.
    static std::optional<Ahead> decodeAhead(const Files& files, std::string_view path, bool highResolution);
    /// The first texture of its file takes these pixels instead of decoding them. Pixels of a twin that the screen
    /// turned out not to call for are dropped when the picture is loaded.
    void ahead(Ahead decoded);

private:
    std::shared_ptr<Texture> packaged(std::string_view name);
    std::shared_ptr<Texture> foreign(Folder folder, std::string_view name) const;
    Picture whole(std::shared_ptr<Texture> texture, std::string_view path, float pixelsPerUnit);

    Files& files_;
    const Screen& screen_;
    Diagnostics& diagnostics_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;  // Null for a file that is not there.
    std::map<std::string, std::shared_ptr<const Bitmap>, std::less<>> ahead_;
};

}  // namespace tilepop
