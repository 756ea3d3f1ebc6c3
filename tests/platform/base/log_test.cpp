/*
 * Checks where log lines go and when they reach the disk. Lines enter a living log directly or
 * through the static debug calls, and the tests compare the terminal, the kept lines and the file
 * while the log is still open, after it has ended, and after a process has died. Reading the file
 * from outside is what tells a flushed line from a buffered one.
 */
#include "platform/base/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace vexo {
namespace {

namespace fs = std::filesystem;

// Opens the file afresh on each call, so it sees what has been written out and not what the log
// still buffers. A file that cannot be opened reads as empty text.
std::string fileText(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LogOutputs, TheTerminalShowsFromItsLeastLevelWhileKeptLinesAndTheFileHoldEveryLine) {
    const fs::path file = fs::temp_directory_path() / ("vexo-log-" + std::to_string(::getpid()) + ".log");
    // Text from an earlier run must be gone once the log opens the file; the comparison of the
    // whole file below would show it.
    std::ofstream(file) << "a line of the run before\n";
    {
        Log log;
        log.setEcho(true);
        log.setEchoFrom(LogLevel::Warning);
        ASSERT_TRUE(log.writeToFile(file));
        testing::internal::CaptureStderr();
        Debug::log("loaded");
        Debug::logWarning("slow");
        Debug::logError("broken");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "[warning] slow\n[error] broken\n");
        EXPECT_EQ(log.takeLines(), (std::vector<std::string>{"loaded", "slow", "broken"}));
        EXPECT_EQ(fileText(file), "[info] loaded\n[warning] slow\n[error] broken\n");
    }
    // A regular file stands where a folder is needed, which gives "Not a directory". The file must
    // therefore still exist here and is removed only afterwards.
    const fs::path nowhere = file / "no-such-folder" / "x.log";
    EXPECT_EQ(Log().writeToFile(nowhere).error(),
              "cannot write the log file " + nowhere.string() + ": Not a directory");
    fs::remove(file);
}

fs::path scratchLog(const char* name) {
    return fs::temp_directory_path() / ("vexo-log-" + std::string(name) + "-" + std::to_string(::getpid()) + ".log");
}

// Info lines wait in the buffer; a warning takes them out with it, in order; the interval
// and the log's end take out the rest.
TEST(LogFile, InfoLinesWaitUntilAWarningTheIntervalOrTheEnd) {
    const fs::path file = scratchLog("buffered");
    {
        Log log;
        // An hour cannot run out during the test, so neither the writes nor flushIfDue() can write
        // out by time.
        log.setFlushInterval(std::chrono::hours(1));
        ASSERT_TRUE(log.writeToFile(file));
        log.write(LogLevel::Info, "one");
        log.write(LogLevel::Info, "two");
        log.flushIfDue();
        EXPECT_EQ(fileText(file), "") << "not yet due";
        log.write(LogLevel::Warning, "three");
        EXPECT_EQ(fileText(file), "[info] one\n[info] two\n[warning] three\n");
        log.write(LogLevel::Info, "four");
        EXPECT_EQ(fileText(file), "[info] one\n[info] two\n[warning] three\n");
        // With an interval of zero whatever waits is due at once, so the test needs no sleep.
        log.setFlushInterval(std::chrono::steady_clock::duration::zero());
        log.flushIfDue();
        EXPECT_EQ(fileText(file), "[info] one\n[info] two\n[warning] three\n[info] four\n") << "due";
        // Back to an hour, so that only the end of the log can bring out "five".
        log.setFlushInterval(std::chrono::hours(1));
        log.write(LogLevel::Info, "five");
    }
    EXPECT_EQ(fileText(file), "[info] one\n[info] two\n[warning] three\n[info] four\n[info] five\n") << "at the end";
    fs::remove(file);
}

// A process that dies without unwinding leaves every line up to its last warning.
TEST(LogFile, ACrashLeavesEveryLineUpToItsWarning) {
    const fs::path file = scratchLog("crash");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log log;
        log.setFlushInterval(std::chrono::hours(1));
        // A normal exit is not a signal, so a child that could not open its file fails the
        // WIFSIGNALED check in the parent.
        if (!log.writeToFile(file))
            ::_exit(2);
        log.write(LogLevel::Info, "loading");
        log.write(LogLevel::Error, "bad record");
        log.write(LogLevel::Info, "after");
        // abort() runs no destructors, so "after" is lost with the buffer, while the error before
        // it had already taken "loading" out to the file.
        std::abort();
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(fileText(file), "[info] loading\n[error] bad record\n");
    fs::remove(file);
}

} // namespace
} // namespace vexo
