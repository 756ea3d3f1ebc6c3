// A store that was read-only for a run and is writable again: the "-shm" that run left
// behind kept SQLite's copy of the store's old mode, and with it every commit out.
#include "platform/prefs/prefs.h"

#include "platform/base/log.h"
#include "platform/prefs/prefs_test_support.h"
#include "platform/prefs/side_file_modes.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace vexo {
namespace {

namespace fs = std::filesystem;
using prefs_test::StoreReader;
using prefs_test::TempFolder;
using prefs_test::writeFileBytes;

fs::perms modeOf(const fs::path& file) { return fs::status(file).permissions() & fs::perms::mask; }

constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kWritable = kReadOnly | fs::perms::owner_write;

TEST(PrefsSideFiles, ASideFileWithoutTheStoresWritePermissionIsGivenTheStoresMode) {
    TempFolder folder;
    const fs::path file = folder.file("prefs.db");
    Prefs::openFile(file)->setInt("before", 1);
    const fs::path shm = file.string() + "-shm";
    writeFileBytes(shm, "");
    fs::permissions(file, kWritable, fs::perm_options::replace);
    fs::permissions(shm, kReadOnly, fs::perm_options::replace);

    Log log;
    auto prefs = Prefs::openFile(file);
    EXPECT_EQ(modeOf(shm), kWritable);
    const auto lines = log.takeLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Prefs: side file \"" + shm.string() +
                            "\" had mode 0444, which keeps commits out; it now has the store's mode 0644");
    prefs->setInt("after", 2);
    EXPECT_FALSE(prefs->isPending("after"));
    EXPECT_EQ(StoreReader(file).number("after"), 2);

    // A store that is itself read-only leaves its side files as they are.
    prefs.reset();
    writeFileBytes(shm, "");
    fs::permissions(shm, kReadOnly, fs::perm_options::replace);
    fs::permissions(file, kReadOnly, fs::perm_options::replace);
    mendSideFileModes(file);
    EXPECT_EQ(modeOf(shm), kReadOnly);
    EXPECT_TRUE(log.takeLines().empty());
}

// The whole story as a player without special rights lives it; root may write any file,
// so the test drops to an unprivileged user in a child process when it runs as root.
TEST(PrefsSideFiles, SavingWorksAgainOnceTheStoreIsWritableAgain) {
    TempFolder folder;
    const fs::path file = folder.file("prefs.db");
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0) {
        ASSERT_EQ(chown(folder.path().c_str(), kNobody, kNobody), 0);
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(10);
        Log log;
        Prefs::openFile(file)->setInt("coins", 1);
        fs::permissions(file, kReadOnly, fs::perm_options::replace);
        {
            auto readOnly = Prefs::openFile(file);
            readOnly->setInt("coins", 2);
            if (!readOnly->isPending("coins"))
                _exit(11); // the read-only store must refuse it
            readOnly->deleteAll(); // nothing pending at exit, so no loss is reported
        }
        fs::permissions(file, kWritable, fs::perm_options::replace);
        auto again = Prefs::openFile(file);
        again->setInt("coins", 3);
        _exit(again->isPending("coins") ? 12 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: no unprivileged user; 11: the read-only store took a write; "
                                         "12: the store stayed unwritable after its mode was mended";
    EXPECT_EQ(StoreReader(file).number("coins"), 3);
}

} // namespace
} // namespace vexo
