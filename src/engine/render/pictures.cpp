/*
 * Finds, shares and decodes pictures. `load` tries the twin, then the plain file, and both go
 * through `packaged`, which measures the file at once but leaves decoding to a function handed to
 * the texture. Pixels decoded earlier wait in `ahead_` until `packaged` takes them. Files from
 * other folders go through `foreign` and are not shared: each call makes a new texture.
 */
#include "engine/render/pictures.hpp"

#include "engine/diagnostics.hpp"
#include "engine/display/screen.hpp"
#include "engine/render/texture.hpp"

namespace tilepop {
namespace {

std::string twinOf(std::string_view path) {
    return std::string{path}.insert(std::min(path.rfind('.'), path.size()), "@2x");
}

std::shared_ptr<const Bitmap> readyToDraw(std::optional<Bitmap> bitmap) {
    if (!bitmap) return nullptr;
    bitmap->premultiply();
    return std::make_shared<const Bitmap>(std::move(*bitmap));
}

}  // namespace

Pictures::Pictures(Files& files, const Screen& screen, Diagnostics& diagnostics)
    : files_{files}, screen_{screen}, diagnostics_{diagnostics} {}

Pictures::~Pictures() = default;

Picture Pictures::load(std::string_view path) {
    // A twin that is absent goes unreported, as the plain file is still to be tried and `whole`
    // reports only that one.
    auto twin = screen_.highResolution() ? packaged(twinOf(path)) : nullptr;
    Picture picture = twin ? whole(std::move(twin), path, 2) : whole(packaged(path), path, 1);
    // What was decoded for a screen of the other kind is of no use.
    if (!ahead_.empty()) {
        // Pixels that were used have already been moved out by `packaged`, so this only removes
        // leftovers.
        ahead_.erase(std::string{path});
        ahead_.erase(twinOf(path));
    }
    return picture;
}

std::optional<Pictures::Ahead> Pictures::decodeAhead(const Files& files, std::string_view path, bool highResolution) {
    const bool twin = highResolution && files.exists(Folder::resources, twinOf(path));
    std::string file = twin ? twinOf(path) : std::string{path};
    auto pixels = readyToDraw(decodeImage(files.read(Folder::resources, file).value_or("")));
    if (!pixels) return std::nullopt;
    return Ahead{std::move(file), std::move(pixels)};
}

void Pictures::ahead(Ahead decoded) {
    ahead_[std::move(decoded.file)] = std::move(decoded.pixels);
}

bool Pictures::exists(std::string_view path) const {
    // A host may have brought only the picture set that the screen calls for.
    if (screen_.highResolution() && files_.exists(Folder::resources, twinOf(path))) return true;
    return files_.exists(Folder::resources, path);
}

Picture Pictures::loadFile(Folder folder, std::string_view name) {
    return whole(folder == Folder::resources ? packaged(name) : foreign(folder, name), name, 1);
}

std::shared_ptr<Texture> Pictures::packaged(std::string_view name) {
    // A stored null counts as known too, so a missing file is not read again on every call.
    if (const auto known = textures_.find(name); known != textures_.end()) return known->second;

    // The name is copied because the view may be gone when the texture decodes. The function also
    // uses `this`, so this object must outlive any decoding.
    const auto read = [this, file = std::string{name}] { return files_.read(Folder::resources, file).value_or(""); };
    auto ahead = ahead_.empty() ? decltype(ahead_)::node_type{} : ahead_.extract(std::string{name});
    // The pixels sit in a shared slot, so copies of the function see the same one and it can be
    // emptied from within a lambda that is not mutable.
    const auto first = std::make_shared<std::shared_ptr<const Bitmap>>(ahead ? std::move(ahead.mapped()) : nullptr);
    const auto decode = [this, read, first, file = std::string{name}] {
        // The first call hands over the early pixels and empties the slot, so they are not held
        // for good; a later call decodes the file again.
        if (*first) return std::exchange(*first, nullptr);
        auto pixels = readyToDraw(decodeImage(read()));
        if (!pixels) diagnostics_.reportMissing("image", file);
        return pixels;
    };
    // A file whose header is unreadable gives a null entry here. One that is damaged further on
    // still gets a texture, and is reported when it is decoded.
    const auto size = measureImage(read());
    return textures_[std::string{name}] =
               size ? std::make_shared<Texture>(Texture::Kind::still, *size, decode) : nullptr;
}

// Decoded at once: the caller must learn that a download is no picture, and the file may be gone by the first draw.
std::shared_ptr<Texture> Pictures::foreign(Folder folder, std::string_view name) const {
    const auto file = files_.read(folder, name);
    const auto pixels = file ? readyToDraw(foreignDecoder(*file)) : nullptr;
    if (!pixels) return nullptr;
    // NOLINTNEXTLINE(performance-no-automatic-move): it is decoded again after a lost context, so it keeps its copy.
    return std::make_shared<Texture>(Texture::Kind::still, pixels->size(), [pixels] { return pixels; });
}

Picture Pictures::whole(std::shared_ptr<Texture> texture, std::string_view path, float pixelsPerUnit) {
    if (!texture) diagnostics_.reportMissing("image", path);
    // A twin of 200 by 100 pixels at 2 pixels per unit measures 100 by 50, the same as its plain
    // picture.
    const Vec2 size = texture ? texture->size() / pixelsPerUnit : Vec2{};
    return {.texture = std::move(texture), .size = size, .path = std::string{path}};
}

}  // namespace tilepop
