#pragma once

#include "engine/geometry.hpp"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace tilepop {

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

    /// A texture as the cache makes them, bound; with no pixels its content is undefined.
    static unsigned create(Vec2 size, const void* pixels);

private:
    struct Copy {
        std::weak_ptr<Texture> original;
        unsigned name = 0;
        unsigned framebuffer = 0;
        std::int64_t lastUsed = 0;
        bool hasMipmaps = false;
        bool usesMipmaps = false;
    };

    Copy& copyOf(const std::shared_ptr<Texture>& texture);
    static unsigned upload(Texture& texture);
    static void useMipmaps(Copy& copy, bool on);
    static void release(const Copy& copy);

    std::unordered_map<const Texture*, Copy> copies_;
    std::shared_ptr<Texture> white_;
    std::int64_t frame_ = 0;
    bool mipmapsAnySize_;
};

}  // namespace tilepop
