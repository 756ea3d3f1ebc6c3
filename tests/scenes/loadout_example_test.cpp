// examples/loadout.txt through the real program: every purchase charged and granted.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/run_vexo.h"

namespace vexo {
namespace {

TEST(LoadoutExample, BuysAndUpgradesByClickingAndPrintsEveryKeyItChanged) {
    // A fresh folder, so the totals below come only from what the script does and not from an
    // earlier run's purchases.
    test::TempFolder data("loadout-example");
    const std::string script = test::readExample("loadout.txt");
    ASSERT_FALSE(script.empty());
    test::VexoRun run = test::runVexo(data.path(), script, {"--scene", "Store", "--seed", "1"});
    EXPECT_EQ(run.status, 0) << run.out;
    // Looks for "error" anywhere in the output, so one refused command fails the test even if the
    // later lines are right.
    EXPECT_EQ(run.out.find("error"), std::string::npos) << run.out;
    // The newline in each entry marks the end of the value: "TotalCash = int 300\n" is not met by
    // 3000. The order of the lines is not checked.
    for (const char* line : {"text mediPackTotalCount = 1\n", "text characterName = Kunoichi\n",
                             "TotalCash = int 300\n", "MedicPackCount = int 1\n", "PurchaseArmour1 = int 1\n",
                             "SelectedArmour = int 1\n", "GunUnlocked1 = int 1\n", "Gun1Damage = int 1\n",
                             "CharacterUnlocked1 = int 1\n", "Character1Health = int 1\n",
                             "Character1Damage = int 1\n", "scene Game\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

} // namespace
} // namespace vexo
