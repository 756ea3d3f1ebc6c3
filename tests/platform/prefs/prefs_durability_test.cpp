#include "platform/prefs/prefs.h"

#include "platform/base/log.h"
#include "platform/prefs/prefs_test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <random>

extern char** environ;

namespace vexo {
namespace {

using prefs_test::StoreReader;
using prefs_test::TempFolder;

constexpr const char* kChildTest = "PrefsCrashChild.RunsFramesUntilKilled";
constexpr const char* kFileVariable = "VEXO_PREFS_CRASH_FILE";
constexpr const char* kReportVariable = "VEXO_PREFS_CRASH_REPORT_FD";
// The child's end of the report pipe; high enough not to meet any descriptor it opens itself.
constexpr int kChildReportFd = 100;

// Acts only when started by PrefsDurability below; as part of a normal run it returns at once.
// Each frame spends and grants in one go, then reports the frame number once endFrame returned.
TEST(PrefsCrashChild, RunsFramesUntilKilled) {
    const char* file = std::getenv(kFileVariable);
    const char* report = std::getenv(kReportVariable);
    if (!file || !report)
        return;
    const int reportFd = std::atoi(report);
    auto prefs = Prefs::openFile(file);
    for (int32_t n = prefs->getInt("frame") + 1;; ++n) {
        const std::string id = std::to_string(n);
        prefs->beginFrame();
        prefs->setInt("spent" + id, 1);
        prefs->setInt("granted" + id, 1);
        prefs->setInt("frame", n);
        prefs->endFrame();
        const std::string line = id + "\n";
        // One write below PIPE_BUF arrives whole, even if the kill follows at once.
        if (write(reportFd, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            _exit(1);
    }
}

// Runs the child test in a copy of this test program, reporting frames through a pipe.
class CrashChild {
public:
    explicit CrashChild(const std::filesystem::path& file) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return;
        m_reports = fds[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], kChildReportFd);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

        std::vector<std::string> environment;
        for (char** variable = environ; *variable; ++variable)
            environment.emplace_back(*variable);
        environment.push_back(std::string(kFileVariable) + "=" + file.string());
        environment.push_back(std::string(kReportVariable) + "=" + std::to_string(kChildReportFd));
        std::vector<char*> envp;
        for (std::string& variable : environment)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        std::string program = "/proc/self/exe";
        std::string filter = std::string("--gtest_filter=") + kChildTest;
        char* argv[] = {program.data(), filter.data(), nullptr};

        if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv, envp.data()) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
    }

    ~CrashChild() {
        kill();
        if (m_reports >= 0)
            close(m_reports);
    }

    bool started() const { return m_pid > 0 && m_reports >= 0; }

    void kill() {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

    // Reads reports until `deadline` or the end of the pipe; false once the pipe has ended.
    bool readUntil(std::chrono::steady_clock::time_point deadline) {
        while (true) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                    std::chrono::steady_clock::now());
            pollfd reports{m_reports, POLLIN, 0};
            if (poll(&reports, 1, static_cast<int>(std::max<int64_t>(left.count(), 0))) <= 0)
                return true;
            char buffer[4096];
            const ssize_t got = read(m_reports, buffer, sizeof buffer);
            if (got <= 0)
                return false;
            m_pending.append(buffer, static_cast<size_t>(got));
            size_t end;
            while ((end = m_pending.find('\n')) != std::string::npos) {
                std::from_chars(m_pending.data(), m_pending.data() + end, m_lastReported);
                m_pending.erase(0, end + 1);
            }
        }
    }

    int32_t lastReported() const { return m_lastReported; }

private:
    pid_t m_pid = -1;
    int m_reports = -1;
    std::string m_pending;
    int32_t m_lastReported = 0;
};

// The stored frame counter F must cover every reported frame, and frames 1..F must each
// hold both their keys, with nothing else stored.
void expectWholeFrames(const std::filesystem::path& file, int32_t lastReported) {
    StoreReader reader(file);
    ASSERT_TRUE(reader.isOpen());
    ASSERT_EQ(reader.integrityCheck(), "ok");
    const int64_t frames = reader.number("frame").value_or(0);
    // The child reports a frame only after committing it and before starting the next.
    ASSERT_GE(frames, lastReported) << "a frame reported as ended is missing";
    ASSERT_LE(frames, lastReported + 1);

    std::vector<int> spent(frames + 1), granted(frames + 1);
    for (const std::string& key : reader.keys()) {
        if (key == "frame")
            continue;
        const bool isSpent = key.starts_with("spent");
        ASSERT_TRUE(isSpent || key.starts_with("granted")) << key;
        int64_t n = 0;
        const std::string_view number = std::string_view(key).substr(isSpent ? 5 : 7);
        std::from_chars(number.data(), number.data() + number.size(), n);
        ASSERT_TRUE(n >= 1 && n <= frames) << key << " is stored beyond frame " << frames;
        ++(isSpent ? spent : granted)[n];
    }
    for (int64_t n = 1; n <= frames; ++n)
        ASSERT_TRUE(spent[n] == 1 && granted[n] == 1) << "frame " << n << " is not whole";
}

TEST(PrefsDurability, KilledProcessLosesAtMostItsUnfinishedFrame) {
    TempFolder folder;
    const auto file = folder.file("prefs.db");
    std::mt19937 random(20240305);
    std::uniform_int_distribution<int> delayMs(2, 200);
    int32_t lastReported = 0;

    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        CrashChild child(file);
        ASSERT_TRUE(child.started());
        // Kill only once frames run, so every round cuts into the frame loop.
        const auto start = std::chrono::steady_clock::now();
        while (child.lastReported() <= lastReported) {
            ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << "the child never ran";
            ASSERT_TRUE(child.readUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(50)))
                << "the child ended without running frames";
        }
        child.readUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs(random)));
        child.kill();
        while (child.readUntil(std::chrono::steady_clock::now() + std::chrono::seconds(5))) {
        }
        lastReported = child.lastReported();
        expectWholeFrames(file, lastReported);
        if (HasFatalFailure())
            return;
        lastReported = static_cast<int32_t>(StoreReader(file).number("frame").value_or(0));
    }

    Log log;
    auto prefs = Prefs::openFile(file);
    EXPECT_EQ(prefs->getInt("frame"), lastReported);
    EXPECT_TRUE(log.takeLines().empty()) << "a killed store must open cleanly";
}

} // namespace
} // namespace vexo
