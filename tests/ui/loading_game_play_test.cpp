/*
 * Checks that LoadingGamePlay loads the "Game" scene exactly once, whether through LoadScene,
 * which also swaps the visible screen, or through LoadNextScene, which works without any screens.
 * The scene's builder counts its own runs, so a second load would show up as 2.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/vexo_ads_manager.h"
#include "core/game_controller.h"
#include "support/recorder.h"
#include "ui/loading_game_play.h"
#include "ui/ui_screens_handler.h"

namespace vexo {
namespace {

using test::runFrames;

TEST(LoadingGamePlayStage, ShowsTheLoadingScreenAndLoadsTheStageWithOrWithoutAds) {
    for (bool withAds : {false, true}) {
        SCOPED_TRACE(withAds ? "with an ads manager" : "without an ads manager");
        Engine engine;
        int stageLoads = 0;
        engine.registerScene("Game", [&](Engine&) { ++stageLoads; });
        GameObject& menus = engine.createObject("Menus");
        auto& screens = menus.addComponent<UIScreensHandler>();
        // The list is indexed by screen id, so it needs an entry for the loading screen too. Only
        // screen 0 starts active, which makes the swap visible.
        for (int id = 0; id <= 6; ++id) {
            GameObject& screen = engine.createObject("Screen" + std::to_string(id), &menus);
            screen.setActive(id == 0);
            screens.allScreens.push_back(Ref<GameObject>(screen));
        }
        if (withAds)
            engine.createObject("Ads").addComponent<VexoAdsManager>();
        auto& play = engine.createObject("Play", &menus).addComponent<LoadingGamePlay>();
        runFrames(engine, 1);
        // Proves the set-up before the real checks: after one frame the hub holds an ads manager
        // only in the round that created one.
        ASSERT_EQ(static_cast<bool>(GameController::Instance(engine).adsManager), withAds);

        play.LoadScene();
        EXPECT_TRUE(screens.allScreens[toInt(ScreenId::Loading)]->activeSelf());
        EXPECT_FALSE(screens.allScreens[0]->activeSelf());
        // The screens have changed already inside LoadScene, but the stage is counted after a
        // frame.
        runFrames(engine, 1);
        EXPECT_EQ(stageLoads, 1);
        EXPECT_EQ(engine.activeScene().name(), "Game");
    }
}

TEST(LoadingGamePlayStage, LoadNextSceneLoadsTheStageAlone) {
    Engine engine;
    int stageLoads = 0;
    engine.registerScene("Game", [&](Engine&) { ++stageLoads; });
    auto& play = engine.createObject("Play").addComponent<LoadingGamePlay>();
    play.LoadNextScene();
    runFrames(engine, 1);
    EXPECT_EQ(stageLoads, 1);
}

} // namespace
} // namespace vexo
