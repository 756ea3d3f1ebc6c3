#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

// Ten minutes of game time of random clicks and keys through the real vexo process: no
// sanitizer finding, no negative stored balance, and the menu answers at the end.
TEST(Soak, TenMinutesOfRandomClicksAndKeys) {
    const std::string command = std::string("bash '") + VEXO_SOURCE_DIR + "/../scripts/soak.sh' 600 '" +
                                VEXO_BINARY + "' 7 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 4096> chunk{};
    while (fgets(chunk.data(), static_cast<int>(chunk.size()), pipe) != nullptr) {
        output += chunk.data();
    }
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_NE(output.find("soak: ok"), std::string::npos) << output;
}

} // namespace
