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
        const std::string script = test::readExampleWithoutShots(c.file);
        ASSERT_FALSE(script.empty()) << c.file;
        std::string first;
        for (int run = 0; run < 2; ++run) {
            test::TempFolder data("fight-example");
            const test::VexoRun out = test::runVexo(data.path(), script, {"--scene", "Game", "--seed", "1"});
            EXPECT_EQ(out.status, 0) << c.file << "\n" << out.err;
            EXPECT_EQ(out.out.find("error"), std::string::npos) << c.file << "\n" << out.out;
            EXPECT_NE(out.out.find(c.expected), std::string::npos) << c.file << "\n" << out.out;
            if (run == 0)
                first = out.out;
            else
                EXPECT_EQ(out.out, first) << c.file << ": the same seed gives the same run";
        }
    }
}

} // namespace
} // namespace vexo
