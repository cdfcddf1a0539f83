#pragma once

#include "engine/render/bitmap.hpp"

namespace tilepop {

/// An OpenGL ES context whose default framebuffer lies in memory; it needs no display.
class OffscreenContext {
public:
    /// Becomes the current one. Throws when the machine cannot make one.
    explicit OffscreenContext(Vec2 pixelSize);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    Vec2 size() const { return {width_, height_}; }
    void makeCurrent();
    Bitmap readPixels() const;

private:
    int width_;
    int height_;
    void* display_;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace tilepop
