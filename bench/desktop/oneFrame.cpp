// Preloaded into a program, this ends it as soon as its first frame is on the screen, and prints when that was:
// "shown at" and the nanoseconds of the steady clock.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    glFinish();
    // The clock is read here and not when the process has ended, because the kernel may take the address space
    // apart after the exit or before it: in a worker of its own later, or in the program's last thread.
    const std::chrono::nanoseconds shown = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("\nshown at %lld\n", static_cast<long long>(shown.count()));
    std::fflush(stdout);
    std::_Exit(0);
}
