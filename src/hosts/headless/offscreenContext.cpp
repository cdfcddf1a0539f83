/*
 * Makes an OpenGL ES 2 context on Mesa's surfaceless EGL platform and copies its picture into a
 * bitmap. The constructor opens the shared display, picks a config, makes a pbuffer and a context
 * from it, and binds both to the calling thread. A failure to make any of them ends in the
 * exception of `require`.
 */
#include "hosts/headless/offscreenContext.hpp"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstdlib>
#include <stdexcept>

namespace tilepop {
namespace {

void require(bool succeeded) {
    if (!succeeded) throw std::runtime_error{"no OpenGL ES 2 context could be made without a display"};
}

/// The display is one for the whole process and is never closed, since other contexts may be using it.
EGLDisplay openDisplay() {
    // Many headless games run side by side; each software rasteriser would otherwise take every core.
    setenv("LP_NUM_THREADS", "2", 0);
    // The last argument, 0, keeps a value that the environment already holds. Both are set before
    // EGL starts, as they are read while it loads.
    setenv("EGL_LOG_LEVEL", "fatal", 0);
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // Initialising a display again has no effect, so each new context may come through here.
    require(eglInitialize(display, nullptr, nullptr));
    return display;
}

EGLConfig chooseConfig(EGLDisplay display) {
    // clang-format off
    constexpr EGLint wanted[]{
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, 8,
        EGL_ALPHA_SIZE, 8,
        EGL_NONE,
    };
    // clang-format on
    EGLConfig config = nullptr;
    EGLint count = 0;
    // EGL also reports success when no config matches, so the count is checked too.
    require(eglChooseConfig(display, wanted, &config, 1, &count) && count == 1);
    return config;
}

}  // namespace

OffscreenContext::OffscreenContext(Vec2 pixelSize)
    : width_{static_cast<int>(pixelSize.x)}, height_{static_cast<int>(pixelSize.y)}, display_{openDisplay()} {
    EGLConfig config = chooseConfig(display_);
    const EGLint size[]{EGL_WIDTH, width_, EGL_HEIGHT, height_, EGL_NONE};
    const EGLint version[]{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config, size);
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version);
    require(surface_ && context_);
    makeCurrent();
}

OffscreenContext::~OffscreenContext() {
    // A context that is still current would only be marked for deletion. This unbinds whichever
    // context the thread has, so another one in use needs `makeCurrent` again.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    eglDestroySurface(display_, surface_);
}

void OffscreenContext::makeCurrent() {
    eglMakeCurrent(display_, surface_, surface_, context_);
}

Bitmap OffscreenContext::readPixels() const {
    Bitmap bitmap{width_, height_};
    // Reads come from the current context, so call `makeCurrent` first when there are several.
    // Framebuffer 0 is the pbuffer, and it stays bound afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (int y = 0; y < height_; ++y) {
        // OpenGL counts rows from the bottom: with a height of 4, bitmap row 0 is read from row 3.
        glReadPixels(0, height_ - 1 - y, width_, 1, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixel(0, y));
    }
    return bitmap;
}

}  // namespace tilepop
