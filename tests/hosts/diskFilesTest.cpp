/*
 * Tests the file store on a real folder: which names it accepts, and what is left after a full
 * disk or a killed process. A write may leave a draft beside its target, and opening the folders
 * again clears drafts that are old enough. Since age decides, the tests set file times back with
 * afterAnHour() before they call reopened(), and a file written between the two calls counts as
 * fresh.
 */
#include "hosts/common/diskFiles.hpp"

#include "temporaryFolder.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <thread>

namespace tilepop {
namespace {

using namespace std::string_view_literals;

/// While it lives, no file of this process can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual_);
        // Only the soft limit drops to 8 bytes. The hard one stays, because an ordinary process
        // could not raise it again.
        const rlimit tight{8, usual_.rlim_max};
        // By default this signal kills the process. When it is ignored, the write that goes too
        // far returns an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

private:
    rlimit usual_{};
};

struct FilesOnDisk : testing::Test {
    TemporaryFolder root;
    std::string documents = root.path() + "/documents";
    // The documents lie inside the resource folder, so one file can be named through both. The
    // members before this one are used to build it and have to stay above it.
    DiskFiles files{FolderPaths::in(documents, root.path())};

    /// Every file below the documents, with times as if the game had been closed for an hour.
    std::set<std::string> afterAnHour() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator{documents}) {
            if (!entry.is_regular_file()) continue;
            std::filesystem::last_write_time(entry.path(), entry.last_write_time() - std::chrono::hours{1});
            names.insert(std::filesystem::relative(entry.path(), documents).string());
        }
        return names;
    }

    /// The names that are left when the folders are opened again.
    std::set<std::string> reopened() const {
        // Built only for the clean-up that opening does.
        const DiskFiles again{FolderPaths::in(documents, root.path())};
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator{documents}) {
            if (entry.is_regular_file()) names.insert(std::filesystem::relative(entry.path(), documents).string());
        }
        return names;
    }
};

TEST_F(FilesOnDisk, KeepBytesInTheirOwnFolder) {
    // The literal keeps its zero byte because of the sv suffix. Two dots within a name are
    // allowed, unlike a whole part made of them.
    ASSERT_TRUE(files.write(Folder::documents, "deep/a..b", "one\0two"sv));
    EXPECT_EQ(files.read(Folder::documents, "deep/a..b"), "one\0two"sv);
    EXPECT_FALSE(files.exists(Folder::temporary, "deep/a..b"));
    EXPECT_FALSE(files.read(Folder::documents, "deep"));

    EXPECT_FALSE(files.write(Folder::resources, "a", "x"));
    // The path does lead to the file just written, but resources are read-only, and the removal
    // below shows that it is still there.
    EXPECT_FALSE(files.remove(Folder::resources, "documents/deep/a..b"));
    EXPECT_TRUE(files.remove(Folder::documents, "deep/a..b"));
    EXPECT_FALSE(files.read(Folder::documents, "deep/a..b"));
}

TEST_F(FilesOnDisk, RefuseNamesThatLeaveIt) {
    // The fourth name starts inside the folder and climbs out later. The last would be cut to "a"
    // by system calls, which stop at a zero byte.
    for (const auto name : {""sv, ".."sv, "../a"sv, "a/../../b"sv, "/tmp/a"sv, "a\0b"sv}) {
        EXPECT_FALSE(files.path(Folder::documents, name)) << name;
        EXPECT_FALSE(files.write(Folder::documents, name, "x")) << name;
    }
}

TEST_F(FilesOnDisk, AFailedWriteLeavesTheOldContentAndNoLitter) {
    ASSERT_TRUE(files.write(Folder::documents, "save", "old"));
    // The comma keeps the temporary alive until the write is over and lifts the limit before the
    // checks. The new text has 21 bytes against the 8 allowed.
    const bool written = (FullDisk{}, files.write(Folder::documents, "save", "new and much too long"));
    EXPECT_FALSE(written);
    EXPECT_EQ(files.read(Folder::documents, "save"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator{documents}, {}), 1);
}

TEST_F(FilesOnDisk, AreWholeWheneverTheProcessIsKilled) {
    // Different letters and lengths, so that a cut or mixed file equals neither.
    const std::string versions[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
    ASSERT_TRUE(files.write(Folder::documents, "save", versions[0]));

    for (int round = 0; round < 60; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The child stops itself and the parent waits for that, so the delay is measured from
            // the start of the writing and not from the fork.
            raise(SIGSTOP);
            for (int turn = 1; files.write(Folder::documents, "save", versions[turn % 2]);) ++turn;
            // Reached only when a write fails, and then the check for a signal below fails too.
            // _exit() skips the destructors, which in the child would otherwise act on the folder
            // the parent still uses.
            _exit(1);
        }
        int status = 0;
        waitpid(saver, &status, WUNTRACED);
        kill(saver, SIGCONT);
        // From 0 to about 10 ms in steps of 170 microseconds, so that the kills hit different
        // moments of a write.
        std::this_thread::sleep_for(std::chrono::microseconds{round * 170});
        kill(saver, SIGKILL);
        waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const auto found = files.read(Folder::documents, "save");
        ASSERT_TRUE(found == versions[0] || found == versions[1]) << "round " << round;
    }

    // The kills may have left drafts, which count as stale only once they are old.
    afterAnHour();
    EXPECT_EQ(reopened(), std::set<std::string>{"save"});
}

TEST_F(FilesOnDisk, RemoveOnlyStaleDraftsOfTheirFilesWhenOpened) {
    // A stale draft is a file's name, then .draft. and six letters or digits. The underscore, the
    // missing name and the missing .draft. each save a file here. caches/uimg.draft.Ab3dE9 stays,
    // with no caches/uimg beside it, while the draft of that very file goes.
    const std::set<std::string> kept = {"udata.orv",        "notes.txt",
                                        "notes.txt.backup", "a.draft.x_3dE9",
                                        ".draft.Ab3dE9",    "caches/uimg.draft.Ab3dE9",
                                        "udata.orv.Ab3dE9", "udata.orv.draft.Qw12er"};
    for (const std::string name : {"udata.orv", "notes.txt", "notes.txt.backup", "a.draft.x_3dE9", ".draft.Ab3dE9",
                                   "udata.orv.Ab3dE9", "udata.orv.draft.Ab3dE9", "udata.orv.draft.000000",
                                   "caches/uimg.draft.Ab3dE9", "caches/uimg.draft.Ab3dE9.draft.zZ9yY8"}) {
        ASSERT_TRUE(files.write(Folder::documents, name, "x")) << name;
    }
    afterAnHour();
    // Written after the ageing, so this is the one fresh draft, as if another process were still
    // busy with it.
    ASSERT_TRUE(files.write(Folder::documents, "udata.orv.draft.Qw12er", "being written"));
    EXPECT_EQ(reopened(), kept);
}

}  // namespace
}  // namespace tilepop
