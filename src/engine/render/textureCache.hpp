#pragma once

#include "engine/geometry.hpp"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tilepop {

struct Bitmap;
class Texture;

/// The graphics card's copies of textures: made when first drawn, dropped when unused for a while.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// Binds the texture with its latest pixels, or plain white for null; false when it has none to draw.
    /// Mipmaps cost time, above all without a graphics card, so they are made and used only when wanted.
    bool bind(const std::shared_ptr<Texture>& texture, bool wantsMipmaps);
    /// Makes sure that `framebufferOf` knows this target in the current frame.
    void prepareTarget(const std::shared_ptr<Texture>& target);
    unsigned framebufferOf(const Texture& target) const { return copies_.at(&target).framebuffer; }

    void startFrame();

    /// Puts pixels on the card before a texture gives them: the first texture that does finds them there. What the
    /// first frame has not drawn is dropped with the next.
    void uploadAhead(const std::shared_ptr<const Bitmap>& pixels);

private:
    struct Copy {
        std::weak_ptr<Texture> original;
        unsigned name = 0;
        unsigned framebuffer = 0;
        std::int64_t lastUsed = 0;
        bool hasMipmaps = false;
        bool usesMipmaps = false;
    };

    struct Ahead {
        std::weak_ptr<const Bitmap> pixels;
        unsigned name = 0;
    };

    Copy& copyOf(const std::shared_ptr<Texture>& texture);
    unsigned upload(Texture& texture);
    /// The name uploaded ahead for these pixels, which is then the caller's; 0 when there is none.
    unsigned takeAhead(const Bitmap& pixels);
    void dropAhead();
    /// A texture as the cache makes them, bound; with no pixels its content is undefined.
    static unsigned create(Vec2 size, const void* pixels);
    static void useMipmaps(Copy& copy, bool on);
    static void release(const Copy& copy);

    std::unordered_map<const Texture*, Copy> copies_;
    std::vector<Ahead> ahead_;
    std::shared_ptr<Texture> white_;
    std::int64_t frame_ = 0;
    bool mipmapsAnySize_;
};

}  // namespace tilepop
