#include "platform/base/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace vexo {
namespace {

namespace fs = std::filesystem;

std::string fileText(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LogOutputs, TheTerminalShowsFromItsLeastLevelWhileKeptLinesAndTheFileHoldEveryLine) {
    const fs::path file = fs::temp_directory_path() / ("vexo-log-" + std::to_string(::getpid()) + ".log");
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
    EXPECT_FALSE(Log().writeToFile(file / "no-such-folder" / "x.log"));
    fs::remove(file);
}

} // namespace
} // namespace vexo
