// examples/fight-win.txt and fight-lose.txt through the real program: keys alone win and
// lose the first stage, the same way for a seed.
#include <gtest/gtest.h>


#include "support/run_vexo.h"

namespace vexo {
namespace {

TEST(FightExamples, TheWinningScriptWinsAndTheLosingScriptLosesEveryRunAlike) {
    struct Case {
        const char* file;
        const char* expected;
    };
    const Case cases[] = {
        {"fight-win.txt", "active LevelComplete = true\nactive GameOver = false\n"
                          "field WaveSet1 EnemyWaveSystem enemiesAlive = int 0\n"},
        {"fight-lose.txt", "active GameOver = true\nactive LevelComplete = false\n"
                           "field Player HealthSystem CurrentHp = int 0\n"},
    };
    for (const Case& c : cases) {
        const test::VexoRun out = test::runExampleTwiceAlike(c.file, {"--scene", "Game", "--seed", "1"});
        EXPECT_NE(out.out.find(c.expected), std::string::npos) << c.file << "\n" << out.out;
    }
}

} // namespace
} // namespace vexo
