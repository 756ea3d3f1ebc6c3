// The driver's answers at the edges: a store that does not take a write, values beyond
// their type, arguments that would never end, lines that would fill the memory.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/prefs/prefs_test_support.h"
#include "support/run_vexo.h"

namespace vexo {
namespace {

using ::testing::HasSubstr;
using test::runVexo;
using test::TempFolder;

// A file size limit fails writes past it as a full disk does, for root too; the signal it
// would send is ignored so the write just fails.
const std::string kSmallDisk = "trap '' XFSZ; ulimit -f 400; ";

// The run gets exit status 1 even though later commands succeed: one lost change is enough. The
// limit applies to the first process alone, so the second one reads what really reached the disk.
TEST(HeadlessDriverStore, AWriteTheStoreRefusesIsAnErrorAndDoesNotBlockLaterOnes) {
    TempFolder dir("driver-full");
    // 600 KiB is 614400 bytes. That is more than 400 blocks whether the shell counts 512 or 1024
    // bytes to a block (204800 or 409600), yet below the 1048576 bytes a command line may have, so
    // the line is run and it is the store that refuses it.
    const std::string big(600 * 1024, 'b');
    const auto full = runVexo(dir.path(),
                              "set small int 1\n"
                              "set big string " + big + "\n"
                              "set after int 42\n"
                              "frames 2\n"
                              "delete small\n"
                              "quit\n",
                              {}, kSmallDisk);
    // The small write before the big one must have gone through. Without a newline in the output,
    // npos + 1 wraps to 0 and the empty text fails the comparison.
    EXPECT_EQ(full.out.substr(0, full.out.find('\n') + 1), "ok\n");
    // The three ok lines answer `set after`, `frames 2` and `delete small`, in that order, so the
    // refused write holds up neither a later write nor a delete.
    EXPECT_THAT(full.out, HasSubstr("\nerror: not stored: disk I/O error\nok\nok\nok\n"));
    EXPECT_THAT(full.err, HasSubstr("vexo: progress is not being saved ("));
    EXPECT_THAT(full.err, HasSubstr("vexo: 1 changes could not be stored and are lost"));
    EXPECT_EQ(full.status, 1);

    // A new process on the same folder, without the size limit. It finds `after` stored and
    // `small` deleted, which shows that both changes made after the failure were written to the
    // store and not just answered with ok.
    const auto next = runVexo(dir.path(), "get after\nget small\nget big\n");
    EXPECT_EQ(next.out, "after = int 42\nsmall absent\nbig absent\n");
}

// A store that fell back to memory keeps the run's values but stores none: every write
// says so, the terminal says once that progress is not saved, and the exit names the loss.
TEST(HeadlessDriverStore, AStoreKeptInMemoryRefusesEveryWrite) {
    struct Case {
        const char* name;
        // Spoils the data folder; gives back the extra arguments and the reason expected.
        std::function<std::pair<std::vector<std::string>, std::string>(const std::filesystem::path&)> spoil;
    };
    const Case cases[] = {
        {"data folder is a file",
         [](const std::filesystem::path& dir) -> std::pair<std::vector<std::string>, std::string> {
             // A plain file stands where the data folder should be, so the folder cannot be made.
             // The expected reason takes its last part from std::errc, which keeps it in step with
             // the system's own wording.
             const auto file = dir / "not-a-folder";
             std::ofstream(file) << "x";
             return {{"--data-dir", file.string()},
                     "cannot make the data folder " + file.string() + ": " +
                         std::make_error_code(std::errc::not_a_directory).message()};
         }},
        {"store is a folder",
         [](const std::filesystem::path& dir) -> std::pair<std::vector<std::string>, std::string> {
             // A folder takes the name of the database file, so SQLite cannot open it. No extra
             // arguments are needed because the spoiled path lies in the run's usual data folder.
             std::filesystem::create_directory(dir / "prefs.db");
             return {{}, "cannot open \"" + (dir / "prefs.db").string() + "\": unable to open database file"};
         }},
        {"store of a newer schema",
         [](const std::filesystem::path& dir) -> std::pair<std::vector<std::string>, std::string> {
             // A normal run first makes a valid store, then its user_version is raised from 1 to
             // 2. The reader is a temporary that is gone at the end of its statement, before the
             // run under test starts.
             EXPECT_EQ(runVexo(dir, "set kept int 7\n").out, "ok\n");
             prefs_test::StoreReader(dir / "prefs.db").exec("PRAGMA user_version = 2");
             return {{}, "\"" + (dir / "prefs.db").string() +
                             "\" has schema version 2, newer than version 1 of this game"};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir("driver-memory");
        // Spoiling comes before the run because it both prepares the folder and yields the
        // arguments that the run is started with.
        const auto [args, reason] = c.spoil(dir.path());
        const std::string kept = "the store is kept in memory (" + reason + ")";
        // `get a` answers 1 although `set a` was refused, so the value lives on in memory. `frames
        // 2` is the one plain ok; the two sets, the delete and the deleteall each repeat the
        // reason.
        const auto run = runVexo(dir.path(), "set a int 1\nget a\nframes 2\ndelete kept\ndeleteall\nset b string x\n", args);
        EXPECT_EQ(run.out, "error: not stored: " + kept + "\na = int 1\nok\nerror: not stored: " + kept +
                               "\nerror: not stored: " + kept + "\nerror: not stored: " + kept + "\n");
        const std::string told = "vexo: progress is not being saved (" + kept + ")\n";
        EXPECT_THAT(run.err, HasSubstr(told));
        // The first and the last place of the text are the same when it occurs once. The check
        // above rules out the case where both searches find nothing and compare equal.
        EXPECT_EQ(run.err.find(told), run.err.rfind(told)) << "said once";
        // Four writes were refused but two changes are counted: deleteall covers the earlier `a`
        // and `kept`, and `b` was set after it and so is named on its own.
        EXPECT_THAT(run.err, HasSubstr("vexo: 2 changes could not be stored and are lost: every stored value deleted, b\n"));
        EXPECT_EQ(run.status, 1);
    }
}

// All lines go through one process, so each refusal must also leave the driver able to answer the
// next line. The final `get q` checks this after a line of 2097152 bytes, twice the limit.
TEST(HeadlessDriverLimits, RefusesWhatWouldNeverEndOrNotFit) {
    TempFolder dir("driver-limits");
    const auto run = runVexo(dir.path(),
                             "set f float 1e39\n"
                             "set f float -1e39\n"
                             "set f float 3.4e38\n"
                             "set n int  42 \n"
                             "get n\n"
                             "set s string a  b\tc  \n"
                             "get s\n"
                             "set q string \"  quoted  \"\n"
                             "get q\n"
                             "wait 1e300\n"
                             "wait 86401\n"
                             "frames 9223372036854775807\n"
                             "frames 10000001\n"
                             "\"\"\n"
                             "clock +1e300\n"
                             "clock +3000000000\n"
                             "clock +300000000\n"
                             "clock -6000000000\n"
                             "clock -1e300\n"
                             "shot " + dir.path().string() + "\n" +
                                 std::string(2 << 20, 'x') + "\nget q\n");
    // The clock's bound holds for the sum of the steps, not for one step. After +3000000000 a
    // further +300000000 would make 3300000000 s, over 100 years, and is refused; -6000000000 is
    // larger but lands on -3000000000 and is taken. String values keep their inner and trailing
    // blanks, and quotes are needed to keep leading ones.
    EXPECT_EQ(run.out,
              "error: not a float: 1e39\n"
              "error: not a float: -1e39\n"
              "ok\n"
              "ok\n"
              "n = int 42\n"
              "ok\n"
              "s = string a  b\tc  \n"
              "ok\n"
              "q = string   quoted  \n"
              "error: usage: wait SECONDS\n"
              "error: usage: wait SECONDS\n"
              "error: usage: frames N\n"
              "error: usage: frames N\n"
              "error: unknown command \n"
              "error: the clock stays within 100 years of the real time; it is 0 s off now\n"
              "ok\n"
              "error: the clock stays within 100 years of the real time; it is 3000000000 s off now\n"
              "ok\n"
              "error: the clock stays within 100 years of the real time; it is -3000000000 s off now\n"
              "error: cannot write " +
                  dir.path().string() + ": not a regular file\n"
                  "error: command line longer than 1048576 bytes; not run\n"
                  "q = string   quoted  \n");
}

// Every command that runs the game for some seconds takes the bound of `wait`; the
// largest float, as `get` prints it, is a float `set` takes.
TEST(HeadlessDriverLimits, DurationsAreBoundedAsWaitIsAndTheLargestFloatIsTaken) {
    TempFolder dir("driver-bounds");
    // The largest float prints as 3.4028235e+38, and that text rounds back to it. 3.4028236e+38
    // lies past the halfway point to the next step, about 3.40282357e+38, and so overflows. A nan
    // compares false with both ends of a range, so it needs its own lines here.
    const auto run = runVexo(dir.path(),
                             "until scene Nowhere 1e300\n"
                             "until scene Nowhere 86401\n"
                             "until scene Nowhere nan\n"
                             "swipe 1 2 3 4 1e300\n"
                             "swipe 1 2 3 4 86401\n"
                             "swipe 1 2 3 4 nan\n"
                             "wait nan\n"
                             "set f float 3.4028235e+38\n"
                             "get f\n"
                             "set f float -3.4028235e+38\n"
                             "get f\n"
                             "set f float 3.4028236e+38\n");
    const std::string until = "error: usage: until [not] active NAME | scene NAME | screen ID | text NAME = VALUE | "
                              "field PATH COMPONENT NAME = KIND VALUE [SECONDS]\n";
    const std::string swipe = "error: usage: swipe X1 Y1 X2 Y2 SECONDS\n";
    // Each of `until` and `swipe` is refused three times, for 1e300, for 86401 (one second more
    // than a day) and for nan. The usage line comes at once, without waiting for a scene that does
    // not exist.
    EXPECT_EQ(run.out, until + until + until + swipe + swipe + swipe +
                           "error: usage: wait SECONDS\n"
                           "ok\nf = float 3.4028235e+38\nok\nf = float -3.4028235e+38\n"
                           "error: not a float: 3.4028236e+38\n");
}

TEST(HeadlessDriverShot, AFullDiskIsAnErrorAndLeavesNoFile) {
    TempFolder dir("driver-shot");
    const auto shot = dir.path() / "screen.png";
    // Eight blocks are at most 8192 bytes, which is too little for the picture, so writing it
    // fails partway. As above, the signal is ignored so that the process lives to report the
    // error.
    const auto run = runVexo(dir.path(), "shot " + shot.string() + "\n", {}, "trap '' XFSZ; ulimit -f 8; ");
    EXPECT_THAT(run.out, ::testing::StartsWith("error: "));
    EXPECT_FALSE(std::filesystem::exists(shot));
    // Looks for the name anywhere in each file name, so a partly written file under a longer name,
    // such as one with a suffix, fails the test too.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find("screen.png"), std::string::npos) << entry.path();
}

TEST(HeadlessDriverCommandLine, RefusesPathsThatWouldQuietlyDoNothing) {
    TempFolder dir("driver-args");
    const std::string vexo = VEXO_BINARY;
    const std::string quiet = " >/dev/null 2>&1";
    // The arguments pass through a shell, hence the single quotes around the paths and the empty
    // names. /dev/null is an empty script, so an option that was wrongly accepted would not be
    // refused for its script instead.
    const struct {
        const char* name;
        std::string args;
    } cases[] = {
        {"a folder as the script", "--headless --script '" + dir.path().string() + "'"},
        {"an empty script name", "--headless --script ''"},
        {"an empty data folder", "--headless --data-dir '' --script /dev/null"},
        {"frames too short to end", "--headless --frame-time 1e-300 --script /dev/null"},
        {"a clock beyond a hundred years", "--headless --clock +4000000000 --script /dev/null"},
        {"a clock beyond a hundred years back", "--headless --clock -4000000000 --script /dev/null"},
    };
    for (const auto& c : cases) {
        const int raw = std::system((vexo + " " + c.args + quiet).c_str());
        // std::system gives a wait status, not an exit code, so it is unpacked first; a process
        // killed by a signal fails here. Status 2 differs from the 1 that a run with lost changes
        // ends with.
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 2) << c.name;
    }
}

} // namespace
} // namespace vexo
