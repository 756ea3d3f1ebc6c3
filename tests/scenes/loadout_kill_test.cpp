// A purchase charges and grants in one frame, and the frame's stored writes commit
// together: a process killed at any point never keeps the one without the other.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "platform/prefs/prefs.h"
#include "support/run_vexo.h"

// Handed to posix_spawn below so that the child gets this process's environment; the declaration
// is written out because POSIX does not promise one in a header.
extern char** environ;

namespace vexo {
namespace {

// Enough for the whole test, because storage carries over between runs: at most 30 runs of 150
// purchases at 200 each spend 900,000, so no purchase is refused for lack of cash.
constexpr int32_t kStartCash = 1'000'000;
constexpr int32_t kMediPackPrice = 200; // pack 0 of resources/content/store.json, one medipack
constexpr int kPurchases = 150;

// Starts vexo on `script` with its answers on a pipe; reads `answers` lines, then kills it.
void runAndKillAfter(const std::filesystem::path& data, const std::filesystem::path& script, int answers) {
    int out[2];
    // O_CLOEXEC closes both pipe ends when the child starts its program. The copy that adddup2
    // puts on standard output does not inherit the flag, so it alone stays open there.
    ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = VEXO_BINARY;
    // argv points into these strings, so the vector must be complete before the pointers are taken
    // and must outlive the spawn call.
    std::vector<std::string> args{program, "--headless", "--scene", "Store", "--seed", "1",
                                  "--data-dir", data.string(), "--script", script.string()};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    // posix_spawn finds the end of the argument list by this null pointer.
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end has to go, or read would never report the end of the data after the
    // child exits and the loop below would wait for ever.
    close(out[1]);
    ASSERT_EQ(spawned, 0);
    int lines = 0;
    char c;
    // Reads one byte at a time to stop right after the wanted newline. The child goes on working
    // meanwhile, so the kill can land in the middle of a later purchase. If the child ends early,
    // read returns 0 and the loop stops too.
    while (lines < answers && read(out[0], &c, 1) == 1)
        lines += c == '\n';
    ::kill(pid, SIGKILL);
    // Waits until the killed process is really gone before the caller opens its database.
    waitpid(pid, nullptr, 0);
    close(out[0]);
}

TEST(LoadoutKill, CashSpentAndMedipacksGrantedAlwaysAgree) {
    test::TempFolder data("loadout-kill");
    {
        auto prefs = Prefs::openFile(data.path() / "prefs.db");
        prefs->setInt("TotalCash", kStartCash);
        // Saved explicitly, and the handle leaves scope right after, so the first child finds the
        // starting cash on disk.
        EXPECT_TRUE(prefs->save().ok());
    }
    const std::filesystem::path script = data.path() / "buy.txt";
    {
        std::ofstream s(script);
        s << "frames 2\n";
        for (int i = 0; i < kPurchases; ++i)
            s << "click MediPackBuyClicked\nframes 1\n";
    }
    std::mt19937 random(7);
    // The script has 1 + 2 * 150 = 301 commands. With an answer line for each, the range runs from
    // just after the first click to the end of the script.
    std::uniform_int_distribution<int> answers(2, 2 * kPurchases + 1);
    int32_t lastCount = 0;
    int grew = 0;
    for (int run = 0; run < 30; ++run) {
        runAndKillAfter(data.path(), script, answers(random));
        // Opened anew after each kill, so the check sees what reached the disk and not values held
        // in memory.
        auto prefs = Prefs::openFile(data.path() / "prefs.db");
        const int32_t cash = prefs->getInt("TotalCash", -1);
        const int32_t count = prefs->getInt("MedicPackCount", 0);
        // The rule under test: cash spent equals the price times the packs granted, over all runs
        // so far. With 3 medipacks the cash must be 999,400. Missing cash reads as -1 and breaks
        // the equation.
        ASSERT_EQ(kStartCash - cash, kMediPackPrice * count) << "run " << run << ": cash " << cash << ", medipacks "
                                                             << count;
        // Adds 1 when this run stored more packs than the one before. Without this count the test
        // would also pass if no purchase were ever stored, as 0 = 200 * 0 holds.
        grew += count > lastCount;
        lastCount = count;
    }
    EXPECT_GT(grew, 10) << "most runs were killed after some purchases had landed";
}

} // namespace
} // namespace vexo
