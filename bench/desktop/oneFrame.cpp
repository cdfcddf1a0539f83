// Preloaded into a program, this ends it as soon as its first frame is on the screen.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>

#include <cstdlib>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    glFinish();
    std::_Exit(0);
}
