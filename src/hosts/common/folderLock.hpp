#pragma once

#include "app/app.hpp"

namespace tilepop {

/// The save in a folder, held with a lock on a file there, which the system lets go of when the holder ends, however
/// it ends. A game that wants the save leaves a wish beside that file until it holds the save itself.
class FolderLock final : public SaveLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock() override;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Also true where no lock can be had, as in a folder where no file can be made, since a game that cannot lock
    /// still plays.
    bool take() override;
    void takeOver(std::function<void()> taken) override;
    bool guards() const override { return guards_; }

    /// Runs in the host's loop: calls back the game that takes the save over once it is free, and is true once when
    /// another game wishes for the save that this one holds. The holder then saves and ends, and the save is free when
    /// the lock goes.
    bool poll();

private:
    bool lock();

    std::string lockFile_;
    std::string wishFile_;
    int descriptor_ = -1;
    bool held_ = false;
    bool wished_ = false;
    bool guards_ = true;
    std::function<void()> taken_;
};

}  // namespace tilepop
