/*
 * Feeds command scripts to the game's process and compares the lines it prints, to check
 * relaunching, stored values, pointer events and the shifted clock. Each test has its own
 * temporary folder, so state passes from one command to the next but not between tests. The order
 * of the script's lines therefore matters: a `get` or `scene` shows what the lines before it left
 * behind.
 */
#include <gtest/gtest.h>

#include "support/run_vexo.h"

namespace vexo {
namespace {

using test::runVexo;
using test::TempFolder;

TEST(DriverReplayProcess, RestartLaunchesAgainOnTheStoredValuesAndDeleteAllEmptiesThem) {
    TempFolder dir("replay");
    // The values are read after the restart, so they come from the store and not from the old
    // game. An empty string is written as two quotes and stays a stored value, unlike the `absent`
    // that follows deleteall.
    const auto run = runVexo(dir.path(),
                             "frames 3\n"
                             "set TotalCoins int 700\n"
                             "set Nickname string \"\"\n"
                             "restart 5 StartUp\n"
                             "scene\n"
                             "get TotalCoins\n"
                             "get Nickname\n"
                             "deleteall\n"
                             "get TotalCoins\n"
                             "restart 5 Nowhere\n"
                             "restart five\n"
                             "restart 5\n"
                             "scene\n");
    // The two bad restarts are answered with errors and the script goes on. The last `restart 5`
    // names no scene, and the game then stands in Splash, no longer in StartUp.
    EXPECT_EQ(run.out,
              "ok\n"
              "ok\n"
              "ok\n"
              "ok\n"
              "scene StartUp\n"
              "TotalCoins = int 700\n"
              "Nickname = string \n"
              "ok\n"
              "TotalCoins absent\n"
              "error: no scene named Nowhere\n"
              "error: usage: restart SEED [SCENE]\n"
              "ok\n"
              "scene Splash\n");
}

TEST(DriverReplayProcess, MouseAndFingerEventsTakeAPhaseAndCanvasUnits) {
    TempFolder dir("pointer");
    const auto run = runVexo(dir.path(),
                             "mouse down 640 180\n"
                             "mouse move 650 180\n"
                             "mouse up 650 180\n"
                             "finger 1 down 1 2\n"
                             "finger 1 up 1 2\n"
                             "frames 2\n"
                             "mouse press 1 2\n"
                             "finger x down 1 2\n"
                             "finger 10 down 1 2\n"
                             "mouse down 1\n");
    // The six ok lines are three mouse events, two finger events and `frames 2`. The four refusals
    // are a phase that does not exist, a finger that is no number, finger 10, and a missing Y.
    EXPECT_EQ(run.out,
              "ok\nok\nok\nok\nok\nok\n"
              "error: usage: mouse down|move|up X Y\n"
              "error: usage: finger N down|move|up X Y\n"
              "error: usage: finger N down|move|up X Y\n"
              "error: usage: mouse down|move|up X Y\n");
}

// A relaunch within one run keeps the wall clock where it was, so a script can stage "a
// launch a day later": the bonus collected today is ready again after the restart.
TEST(DriverReplayProcess, RestartKeepsTheWallClockWhereItWas) {
    TempFolder dir("replay-clock");
    // 90000 s is 25 hours, an hour more than a day. The 12 s waited after the restart could not
    // make a collected bonus ready again, so the result depends on the shifted clock lasting
    // through the relaunch.
    const auto run = runVexo(dir.path(),
                             "until screen 11 20\n"
                             "click CollectReward\n"
                             "wait 1\n"
                             "clock +90000\n"
                             "restart 1\n"
                             "wait 12\n"
                             "field DailyBonusManager DailyBonusManager bonusReady\n");
    EXPECT_NE(run.out.find("field DailyBonusManager DailyBonusManager bonusReady = bool true\n"), std::string::npos)
        << run.out;
}

} // namespace
} // namespace vexo
