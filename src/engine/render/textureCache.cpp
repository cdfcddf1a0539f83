/*
 * Each texture that is drawn gets an entry in copies_, found by its address, with the OpenGL names
 * made for it. bind and prepareTarget both go through copyOf, which uploads on first use and
 * stamps the entry with the current frame; startFrame counts frames and sweeps out entries by that
 * stamp. Pixels uploaded ahead wait in ahead_ until upload claims them or dropAhead deletes them.
 * The calls act on the current context and leave their texture bound, which later steps rely on.
 */
#include "engine/render/textureCache.hpp"

#include "engine/render/texture.hpp"

#include <GLES2/gl2.h>

#include <algorithm>

namespace tilepop {
namespace {

// 18,000 frames, which is five minutes at 60 frames a second and longer at a lower rate.
constexpr std::int64_t framesKeptUnused = std::int64_t{5} * 60 * 60;

bool says(GLenum question, std::string_view words) {
    const auto* answer = reinterpret_cast<const char*>(glGetString(question));
    return answer && std::string_view{answer}.find(words) != std::string_view::npos;
}

std::shared_ptr<const Bitmap> whitePixel() {
    auto pixel = std::make_shared<Bitmap>(1, 1);
    pixel->bytes.assign(Bitmap::channels, 255);
    return pixel;
}

}  // namespace

// Needs a current context, since it asks the driver. Plain OpenGL ES 2 allows mipmaps only for
// sizes that are powers of two.
TextureCache::TextureCache()
    : white_{std::make_shared<Texture>(Texture::Kind::still, Vec2{1, 1}, whitePixel)},
      mipmapsAnySize_{says(GL_VERSION, "OpenGL ES 3") || says(GL_EXTENSIONS, "GL_OES_texture_npot")} {}

TextureCache::~TextureCache() {
    for (const auto& [texture, copy] : copies_) release(copy);
    dropAhead();
}

void TextureCache::startFrame() {
    // The first call makes the count 1 and keeps what was uploaded ahead; the second drops what is
    // left.
    if (++frame_ > 1) dropAhead();
    std::erase_if(copies_, [this](const auto& entry) {
        const Copy& copy = entry.second;
        // A copy last used in frame 100 survives frame 18,100 and goes in frame 18,101.
        const bool stale = copy.original.expired() || frame_ - copy.lastUsed > framesKeptUnused;
        if (stale) release(copy);
        return stale;
    });
}

bool TextureCache::bind(const std::shared_ptr<Texture>& texture, bool wantsMipmaps) {
    if (!texture) return bind(white_, false);

    Copy& copy = copyOf(texture);
    if (!copy.name) return false;
    glBindTexture(GL_TEXTURE_2D, copy.name);
    // Acts on the bound texture, so it must follow the bind. Only still textures qualify, because
    // the partial upload below changes just the full-size level and would leave smaller ones out
    // of date.
    useMipmaps(copy, wantsMipmaps && mipmapsAnySize_ && texture->kind() == Texture::Kind::still);
    if (const auto rows = texture->takeChanges()) {
        const auto pixels = texture->pixels();
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows->first, pixels->width, rows->last - rows->first, GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels->pixel(0, rows->first));
    }
    return true;
}

void TextureCache::useMipmaps(Copy& copy, bool on) {
    if (std::exchange(copy.usesMipmaps, on) == on) return;
    // Reached first with `on` true, as copies start without mipmaps. The levels are made once;
    // later switches change only the filter.
    if (!std::exchange(copy.hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, on ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void TextureCache::prepareTarget(const std::shared_ptr<Texture>& target) {
    Copy& copy = copyOf(target);
    if (copy.framebuffer) return;
    glGenFramebuffers(1, &copy.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
}

TextureCache::Copy& TextureCache::copyOf(const std::shared_ptr<Texture>& texture) {
    const auto [entry, isNew] = copies_.try_emplace(texture.get());
    Copy& copy = entry->second;
    if (isNew) copy = {.original = texture, .name = upload(*texture)};
    // Must follow the assignment above, which resets the stamp to 0.
    copy.lastUsed = frame_;
    return copy;
}

void TextureCache::uploadAhead(const std::shared_ptr<const Bitmap>& pixels) {
    ahead_.push_back({.pixels = pixels, .name = create(pixels->size(), pixels->bytes.data())});
}

unsigned TextureCache::takeAhead(const Bitmap& pixels) {
    // A pointer alone could be another bitmap's that was made where a dropped one lay.
    const auto found = std::find_if(ahead_.begin(), ahead_.end(),
                                    [&](const Ahead& ahead) { return ahead.pixels.lock().get() == &pixels; });
    if (found == ahead_.end()) return 0;
    const unsigned name = found->name;
    // Erasing the entry hands over ownership; otherwise dropAhead would delete a texture in use.
    ahead_.erase(found);
    glBindTexture(GL_TEXTURE_2D, name);
    return name;
}

void TextureCache::dropAhead() {
    for (const Ahead& ahead : ahead_) glDeleteTextures(1, &ahead.name);
    ahead_.clear();
}

unsigned TextureCache::upload(Texture& texture) {
    const auto pixels = texture.pixels();
    if (!pixels && texture.kind() != Texture::Kind::target) return 0;
    // The pixels just fetched already hold these changes, so bind need not send them again.
    texture.takeChanges();

    if (!pixels) return create(texture.size(), nullptr);
    const unsigned ahead = takeAhead(*pixels);
    return ahead ? ahead : create(pixels->size(), pixels->bytes.data());
}

unsigned TextureCache::create(Vec2 size, const void* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels);

    // The default filter expects mipmaps, and without them the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

// OpenGL ignores the name 0, so a copy without a framebuffer or pixels needs no check.
void TextureCache::release(const Copy& copy) {
    glDeleteFramebuffers(1, &copy.framebuffer);
    glDeleteTextures(1, &copy.name);
}

}  // namespace tilepop
