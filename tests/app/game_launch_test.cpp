#include <gtest/gtest.h>

#include "app/game_launch.h"
#include "support/recorder.h"
#include "support/run_vexo.h"

namespace vexo {
namespace {

using test::TempFolder;

// A restart assigns the new game over the old one: the new engine is made while the old one
// still lives, then the old one dies. Under AddressSanitizer a current pointer left to it
// fails at the next log line.
TEST(GameLaunch, ARestartByAssignmentLeavesTheNewGameCurrent) {
    TempFolder dir("restart");
    LaunchOptions options;
    options.headless = true;
    options.dataDir = dir.path();
    options.seed = 7;
    auto engine = launchGame(options);
    test::runFrames(*engine, 3);
    engine->prefs().setInt("TotalCash", 120);
    engine = launchGame(options);
    ASSERT_EQ(&Engine::current(), engine.get());
    Debug::log("after the restart");
    EXPECT_EQ(engine->log().lines().back(), "after the restart");
    test::runFrames(*engine, 3);
    EXPECT_EQ(engine->prefs().getInt("TotalCash", 0), 120) << "a write outside a frame is stored at once, for the next game to read";
    engine.reset();
    EXPECT_EQ(Engine::currentOrNull(), nullptr);
}

} // namespace
} // namespace vexo
