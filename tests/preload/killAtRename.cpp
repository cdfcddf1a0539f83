// Loaded into the game's process by LD_PRELOAD, it kills the process at an instant inside a frame: right after a save,
// which ends with a rename. What it does is set by the environment:
//
//   TILEPOP_RENAMES         a file to which each rename adds a line with the name of the file it put in place
//   TILEPOP_KILL_AT_RENAME  N: SIGKILL right after the Nth rename
//   TILEPOP_KILL_WHEN       a file: SIGKILL right after the first rename made while it exists
//
// The kill comes after the rename has put the file in place and before the folder is synced, as a phone's would.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using Rename = int (*)(const char*, const char*);

std::atomic<int> renamesDone = 0;

void note(const char* path, const char* to) {
    const int descriptor = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) return;
    const char* slash = std::strrchr(to, '/');
    const char* name = slash ? slash + 1 : to;
    // One write, so that a line is whole even when the kill follows at once.
    char line[256];
    const int length = std::snprintf(line, sizeof line, "%s\n", name);
    if (length > 0) (void)!::write(descriptor, line, static_cast<std::size_t>(length));
    ::close(descriptor);
}

}  // namespace

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the C library's names are reserved ones
extern "C" int rename(const char* from, const char* to) {
    static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    const int result = real(from, to);
    if (result != 0) return result;

    const int done = ++renamesDone;
    if (const char* log = std::getenv("TILEPOP_RENAMES")) note(log, to);
    const char* killAt = std::getenv("TILEPOP_KILL_AT_RENAME");
    const char* killWhen = std::getenv("TILEPOP_KILL_WHEN");
    if ((killAt && std::atoi(killAt) == done) || (killWhen && ::access(killWhen, F_OK) == 0)) {
        ::kill(::getpid(), SIGKILL);
    }
    return result;
}
