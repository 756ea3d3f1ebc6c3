// examples/stage-win.txt and stage-save-me.txt through the real program: a stage won from
// the countdown to Next, and a stage lost, saved for cash and won.
#include <gtest/gtest.h>


#include "support/run_vexo.h"

namespace vexo {
namespace {

// The example without its screenshots, which need a renderer.
TEST(StageExamples, EachScriptPlaysItsRoundTheSameWayForASeed) {
    struct Case {
        const char* file;
        std::vector<std::string> expected; // in this order
    };
    const Case cases[] = {
        {"stage-win.txt",
         {"TotalCash absent", "unlockedMissions absent", "text counter = 3", "text counter = FIGHT",
          "isGameStarted = bool true after 24 frames", "active CounterPanel = false",
          "text timeLabel = 05 : 00", "active LevelComplete = true", "active GameOver = false",
          "text enemiesPointLbl = 125", "text healthlbl = ", "TotalCash = int ", "TotalXP = int 28",
          "unlockedMissions = string 1_2", "scene Game", "active Loading = true"}},
        {"stage-save-me.txt",
         {"active GameOver = true", "text detail = Out of Health, Enemies attacked on you badly",
          "TotalCash = int 100", "active GameOver = false", "isGameOver = bool false", "active LevelComplete = true",
          "active GameOver = false"}},
    };
    for (const Case& c : cases) {
        const test::VexoRun out = test::runExampleTwiceAlike(c.file, {"--scene", "Game", "--seed", "1"});
        size_t at = 0;
        for (const std::string& line : c.expected) {
            const size_t found = out.out.find(line, at);
            EXPECT_NE(found, std::string::npos) << c.file << ": " << line << "\n" << out.out;
            if (found != std::string::npos)
                at = found + line.size();
        }
    }
}

} // namespace
} // namespace vexo
