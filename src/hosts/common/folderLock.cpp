#include "hosts/common/folderLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace tilepop {
namespace {

void leaveWish(const std::string& file) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor >= 0) ::close(descriptor);
}

}  // namespace

FolderLock::FolderLock(const std::string& folder)
    : lockFile_{folder + "/game.lock"}, wishFile_{folder + "/game.wish"} {}

FolderLock::~FolderLock() {
    // A game that goes while it waits takes its wish along, or the next holder would end for no one.
    if (taken_) ::unlink(wishFile_.c_str());
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool FolderLock::take() {
    if (held_) return true;
    if (descriptor_ < 0) {
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path{lockFile_}.parent_path(), error);
        // Nothing is written to the file, and a descriptor of any kind holds the lock: a lock file that a copy or a
        // backup left read-only, or even write-only, locks as well as any.
        descriptor_ = ::open(lockFile_.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
        if (descriptor_ < 0) descriptor_ = ::open(lockFile_.c_str(), O_WRONLY | O_CLOEXEC);
        if (descriptor_ < 0) {
            guards_ = false;
            return held_ = true;
        }
    }
    return lock();
}

bool FolderLock::lock() {
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) return false;
    // A wish that is still there was left by a game that gave up waiting, or by this one.
    ::unlink(wishFile_.c_str());
    return held_ = true;
}

void FolderLock::takeOver(std::function<void()> taken) {
    taken_ = std::move(taken);
    leaveWish(wishFile_);
}

bool FolderLock::poll() {
    if (taken_) {
        // Left again in case a game that started meanwhile took the save and swept the wish away.
        if (::access(wishFile_.c_str(), F_OK) != 0) leaveWish(wishFile_);
        if (lock()) std::exchange(taken_, {})();
        return false;
    }
    if (!held_ || wished_ || descriptor_ < 0) return false;
    return wished_ = ::access(wishFile_.c_str(), F_OK) == 0;
}

}  // namespace tilepop
