// Preloaded into a program, this ends it as soon as its first frame is on the screen, and prints when that was:
// "shown at" and the nanoseconds of the system's steady clock.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    glFinish();
    // The clock is read here rather than when the process has ended: how long the kernel takes to tear down a large
    // address space varies, and is no part of showing the frame. The benchmark reads the same clock.
    const std::chrono::nanoseconds shown = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("\nshown at %lld\n", static_cast<long long>(shown.count()));
    std::fflush(stdout);
    std::_Exit(0);
}
