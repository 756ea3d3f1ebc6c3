/*
 * Runs DataFiles and the atomic write beneath it against real folders on disk. Each test gets its
 * own base folder with "data" as the root and "outside" as a sibling that must stay untouched. A
 * failure is checked twice, in the result the caller gets and in the log line it leaves. Since
 * takeLines hands the lines over and empties the log, each check sees only what happened since the
 * one before, and the order of calls matters.
 */
#include "platform/files/data_files.h"

#include "platform/base/log.h"
#include "platform/files/atomic_write.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace vexo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Directory iteration has no fixed order, hence the sort. Hidden names and folders are included,
// so a forgotten temporary file would show up.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

class FilesDataFolderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and a random number keep runs that happen side by side out of each other's
        // folders.
        m_base = fs::temp_directory_path() /
                 ("vexo-files-" + std::string(test->name()) + "-" + std::to_string(std::random_device()()));
        fs::create_directories(m_base / "data");
        fs::create_directories(m_base / "outside");
    }
    // remove_all deletes symbolic links themselves and does not follow them, so links made by a
    // test do no harm here.
    void TearDown() override { fs::remove_all(m_base); }

    fs::path dataRoot() const { return m_base / "data"; }
    fs::path outside() const { return m_base / "outside"; }

    // Never handed to DataFiles, yet its lines arrive here; as a member it exists before the test
    // body makes any DataFiles.
    Log m_log;
    fs::path m_base;
};

using FilesDataFiles = FilesDataFolderFixture;

TEST_F(FilesDataFiles, RefusesPathsThatLeaveTheFolder) {
    // One link to a folder and one to a file, both inside the root but pointing out of it. Their
    // names look harmless, so only a look at the disk can tell that they leave.
    fs::create_directory_symlink(outside(), dataRoot() / "link");
    fs::create_symlink(outside() / "target.txt", dataRoot() / "filelink.txt");
    std::ofstream(outside() / "target.txt") << "secret";
    DataFiles files(dataRoot());

    // Dot parts are refused even where the path would end up inside, as with "a/../b.txt". The
    // text with an embedded nul is given its length, 7, because otherwise it would end after "a".
    const std::string refused[] = {
        "",
        "/etc/passwd",
        (outside() / "x.txt").string(),
        "..",
        "../x.txt",
        "a/../../x.txt",
        "a/../b.txt",
        "./a.txt",
        "a/./b.txt",
        "a//b.txt",
        "a/",
        ".",
        std::string("a\0b.txt", 7),
        "link/x.txt",
        "link",
        "filelink.txt",
    };
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(files.resolve(path));
        EXPECT_FALSE(files.writeText(path, "text"));
        EXPECT_FALSE(files.readText(path));
        EXPECT_FALSE(files.exists(path));
        EXPECT_FALSE(files.remove(path));
        const std::vector<std::string> lines = m_log.takeLines();
        // One line for each of the five calls above, so none fails silently or reports twice.
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_THAT(lines[0], HasSubstr("DataFiles :: resolve"));
    }
    // No refused write created a file through the folder link, and none of the calls changed or
    // removed the target of the file link.
    EXPECT_THAT(namesIn(outside()), ElementsAre("target.txt"));
    EXPECT_EQ(*DataFiles(outside()).readText("target.txt"), "secret");
}

TEST_F(FilesDataFiles, AcceptsPlainRelativePaths) {
    DataFiles files(dataRoot());
    // Dots are refused only when they make up a whole part of the path; within a longer name, as
    // in "..hidden" or "a..b", they are ordinary characters. "deep/er/file.xml" also needs its
    // folders made by the write.
    const std::string accepted[] = {"a.txt", "Missions_version.xml", "deep/er/file.xml", "with space.txt",
                                    "..hidden", "a..b", ".config"};
    for (const std::string& path : accepted) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(files.writeText(path, "text of " + path));
        EXPECT_TRUE(files.exists(path));
        EXPECT_EQ(files.readText(path), "text of " + path);
        EXPECT_EQ(files.resolve(path), dataRoot() / path);
    }
    EXPECT_TRUE(m_log.takeLines().empty());
}

TEST_F(FilesDataFiles, WriteReplacesWholeFileAndLeavesNoTemporaries) {
    // The root does not exist yet; the first write has to create it.
    DataFiles files(dataRoot() / "not" / "yet");
    ASSERT_TRUE(files.writeText("v.xml", "<version>1</version>"));
    ASSERT_TRUE(files.writeText("v.xml", "<v>2</v>"));
    EXPECT_EQ(files.readText("v.xml"), "<v>2</v>");
    // The explicit length carries the text past its nul: 13 bytes are spelled out and the 14th is
    // the literal's own terminator. The line ends and the byte 0xff must come back unchanged too.
    const std::string binary("nul\0inside\n\r\xff", 14);
    ASSERT_TRUE(files.writeText("b.bin", binary));
    EXPECT_EQ(files.readText("b.bin"), binary);
    // An empty file is a valid result, distinct from a failed read.
    ASSERT_TRUE(files.writeText("empty.txt", ""));
    EXPECT_EQ(files.readText("empty.txt"), "");
    EXPECT_THAT(namesIn(files.root()), ElementsAre("b.bin", "empty.txt", "v.xml"));
}

// A failed write or remove names the file and the reason to its caller, in the words of the
// log line.
TEST_F(FilesDataFiles, FailedWritesSayWhichFileAndWhy) {
    fs::create_directories(dataRoot() / "busy");
    std::ofstream(dataRoot() / "plain") << "x";
    DataFiles files(dataRoot());
    // `error` is only the beginning of the message, since a reason given by the system may follow
    // it.
    struct Case {
        const char* what;
        Status outcome;
        const char* error;
    };
    // The calls run right here, as the array is initialized, and in the order written. That is why
    // log line i belongs to case i below.
    const Case cases[] = {
        {"refused path", files.writeText("../x.txt", "x"), "resolve \"../x.txt\" failed: dot path part"},
        {"folder in the way", files.writeText("busy", "x"), "write \"busy\" failed: a folder is in the way"},
        {"file in the folder's way", files.writeText("plain/x.txt", "x"),
         "write \"plain/x.txt\" failed: cannot make its folder: "},
        {"remove a folder", files.remove("busy"), "remove \"busy\" failed: is a folder"},
        {"remove a refused path", files.remove("/etc/passwd"), "resolve \"/etc/passwd\" failed: absolute path"},
    };
    const std::vector<std::string> lines = m_log.takeLines();
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_FALSE(cases[i].outcome.ok());
        EXPECT_TRUE(cases[i].outcome.error().starts_with(cases[i].error)) << cases[i].outcome.error();
        EXPECT_EQ(lines[i], "DataFiles :: " + cases[i].outcome.error());
    }
    EXPECT_TRUE(files.writeText("sub/fine.txt", "x").ok());
    // Removing what is not there succeeds, because the wanted state already holds.
    EXPECT_TRUE(files.remove("never-there.txt").ok());
}

TEST_F(FilesDataFiles, FailedAtomicWriteRemovesItsTemporaryFile) {
    // A folder in the target's place makes the final rename fail.
    fs::create_directories(dataRoot() / "busy" / "inner");
    EXPECT_THAT(writeFileAtomically(dataRoot() / "busy", "new").error(), HasSubstr("rename failed"));
    // The temporary file is made beside its target, so a leftover would appear in this listing.
    EXPECT_THAT(namesIn(dataRoot()), ElementsAre("busy"));
    // Unlike writeText, this function does not create missing folders, so it fails as early as
    // making the temporary file.
    EXPECT_THAT(writeFileAtomically(dataRoot() / "missing" / "f.txt", "new").error(), HasSubstr("temporary file"));

    DataFiles files(dataRoot());
    EXPECT_FALSE(files.writeText("busy", "new"));
    // DataFiles reports the folder in its own words rather than as a failed rename, and with a
    // single line.
    EXPECT_THAT(m_log.takeLines(), ElementsAre(HasSubstr("a folder is in the way")));
    EXPECT_TRUE(fs::is_directory(dataRoot() / "busy" / "inner"));
}

TEST_F(FilesDataFiles, ListShowsFilesOnlySortedWithoutLeftoverTemporaries) {
    DataFiles files(dataRoot());
    ASSERT_TRUE(files.writeText("b.txt", "b"));
    ASSERT_TRUE(files.writeText("a.txt", "a"));
    ASSERT_TRUE(files.writeText("sub/c.txt", "c"));
    // What a crash in the middle of a write leaves behind.
    std::ofstream(dataRoot() / ".a.txt.tmp-Xy12Ab") << "half";

    // Neither the folder "sub" nor the half-written temporary file is listed.
    EXPECT_EQ(files.list(), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_EQ(files.list("sub"), (std::vector<std::string>{"c.txt"}));
    // A folder that does not exist counts as empty and is not logged, whereas listing a file or a
    // path out of the root fails below.
    EXPECT_EQ(files.list("nothing/here"), std::vector<std::string>{});
    EXPECT_EQ(files.readText("a.txt"), "a");
    EXPECT_TRUE(m_log.takeLines().empty());

    EXPECT_FALSE(files.list("a.txt"));
    EXPECT_FALSE(files.list("../outside"));
    EXPECT_EQ(m_log.takeLines().size(), 2u);
}

TEST_F(FilesDataFiles, RemoveAndMissingFiles) {
    DataFiles files(dataRoot());
    ASSERT_TRUE(files.writeText("sub/gone.txt", "x"));
    EXPECT_TRUE(files.remove("sub/gone.txt"));
    EXPECT_FALSE(files.exists("sub/gone.txt"));
    EXPECT_TRUE(files.remove("sub/gone.txt"));
    EXPECT_TRUE(m_log.takeLines().empty());

    // By now the folder is empty, and it is refused all the same: remove takes files only.
    EXPECT_FALSE(files.remove("sub"));
    EXPECT_TRUE(fs::is_directory(dataRoot() / "sub"));
    EXPECT_FALSE(files.readText("sub/gone.txt"));
    EXPECT_FALSE(files.readText("sub"));
    // The three lines follow the three failing calls in order; reading a folder is reported like
    // reading a missing file.
    EXPECT_THAT(m_log.takeLines(), ElementsAre(HasSubstr("is a folder"), HasSubstr("\"sub/gone.txt\" failed: no such file"),
                                               HasSubstr("no such file")));
}

TEST_F(FilesDataFiles, WithoutAFolderEverythingFails) {
    // The braces matter: with parentheses this line would declare a function instead of an object.
    DataFiles files{fs::path()};
    EXPECT_FALSE(files.writeText("a.txt", "x"));
    EXPECT_FALSE(files.readText("a.txt"));
    EXPECT_FALSE(files.list());
    // Four lines for three failing calls: one about having no usable folder, then "no data folder"
    // three times.
    EXPECT_THAT(m_log.takeLines(), ElementsAre(HasSubstr("no usable data folder"), HasSubstr("no data folder"),
                                               HasSubstr("no data folder"), HasSubstr("no data folder")));
}

} // namespace
} // namespace vexo
