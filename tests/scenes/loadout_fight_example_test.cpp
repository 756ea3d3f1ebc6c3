// examples/loadout-fight.txt through the real program: what the menus sold is carried into
// stage 5 and each consumable is taken from the ledger once per use, by key and by button.
#include <gtest/gtest.h>

#include "support/run_vexo.h"

namespace vexo {
namespace {

TEST(LoadoutFightExample, EveryPurchaseFightsInTheStageAndEachUseTakesOneFromTheLedger) {
    const test::VexoRun run = test::runExampleTwiceAlike("loadout-fight.txt", {"--scene", "Store", "--seed", "1"});
    for (const char* line : {
             // bought in the menus
             "text carriedGunText = Carried: Hornet SMG\n", "MedicPackCount = int 3\n", "MissilesCount = int 3\n",
             "AirStrikeCount = int 1\n", "SelectedArmour = int 2\n", "SelectedGun = int 1\n",
             // carried into the stage
             "field Player PlayerGun gunId = int 1\n", "field Player PlayerShield shield = int 90\n",
             "text ammoText = 20/60\n", "text missileCountText = 3\n",
             // used: the gun by key and button, a reload, a missile, an air strike
             "text ammoText = 17/57\n", "text ammoText = 20/57\n", "text missileCountText = 2\n",
             "text airStrikeCountText = 0\n", "text loadoutNotice = Health is full\n",
             // the shield went first; two medipacks healed
             "field Player PlayerShield shield = int 0\n", "text mediPackCountText = 1\n",
             "MedicPackCount = int 1\nMissilesCount = int 2\nAirStrikeCount = int 0\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

} // namespace
} // namespace vexo
