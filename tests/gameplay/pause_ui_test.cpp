// The pause screen: time stops while it is open, the slider and the stored sensitivity.
#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/game_controller.h"
#include "economy/in_game_store.h"
#include "gameplay/game_scene_controller.h"
#include "gameplay/pause_ui.h"
#include "gameplay/support/fight_run.h"
#include "platform/services/ad_stage.h"
#include "platform/ui/slider.h"

namespace vexo {
namespace {

struct PausedStage : test::FightRun {
    PausedStage() : FightRun(1, 1) {
        while (!stage()->isGameStarted)
            step();
    }
    GameSceneController* stage() { return GameController::Instance(engine).gameSceneController.get(); }
    PauseUI* pause() { return engine.findObjectOfType<PauseUI>(true); }
};

TEST(PauseScreen, TheStageClockStandsStillWhileItIsOpen) {
    PausedStage run;
    run.step(10);
    run.pause()->Pause();
    run.step(2);
    ASSERT_TRUE(run.menus()->isOpen("Pause Screen"));
    EXPECT_EQ(run.engine.time().timeScale, 0.0f);
    const float elapsed = run.stage()->elapsedTime;
    // Ninety frames at a time scale of zero must leave the clock exactly where it was, hence the
    // comparison without tolerance.
    run.step(90);
    EXPECT_EQ(run.stage()->elapsedTime, elapsed);
    run.pause()->Resume();
    // Thirty frames make about one second, and the tolerance below of 0.1 s allows for three of
    // them.
    run.step(30);
    EXPECT_FALSE(run.menus()->isOpen("Pause Screen"));
    EXPECT_EQ(run.engine.time().timeScale, 1.0f);
    EXPECT_NEAR(run.stage()->elapsedTime - elapsed, 1.0f, 0.1f);
}

// One back-key press does one thing: over the store opened from the pause screen it closes
// the store and leaves the fight paused; the next press resumes.
TEST(PauseScreen, TheBackKeyClosesTheStoreOverItWithoutResuming) {
    PausedStage run;
    // The pause and the store ask for test ads, which take the key while they show.
    const auto waitOutAds = [&run] {
        for (int i = 0; i < 30 * 10 && run.engine.service<AdStage>().isShowing(); ++i)
            run.step();
    };
    run.pause()->Pause();
    run.step(2);
    waitOutAds();
    InGameStore* store = run.engine.find("Canvas/InGameStore")->getComponent<InGameStore>();
    store->Open();
    run.step(2);
    waitOutAds();
    ASSERT_TRUE(store->isOpen());
    const auto pressBack = [&run] {
        Input& input = run.engine.service<Input>();
        input.pressKey(KeyCode::Escape);
        run.step(1);
        input.releaseKey(KeyCode::Escape);
        run.step(5);
    };
    pressBack();
    EXPECT_FALSE(store->isOpen());
    EXPECT_TRUE(run.menus()->isOpen("Pause Screen"));
    EXPECT_EQ(run.engine.time().timeScale, 0.0f);
    pressBack();
    EXPECT_FALSE(run.menus()->isOpen("Pause Screen"));
    EXPECT_EQ(run.engine.time().timeScale, 1.0f);
}

TEST(PauseScreen, TheSliderShowsTheStoredSensitivityLessAHalf) {
    Engine engine;
    Constants::setSensitivity(engine, 1.0f);
    GameObject& screen = engine.createObject("Pause Screen");
    screen.setActive(false);
    auto& pause = screen.addComponent<PauseUI>();
    auto& slider = engine.createObject("sensitivity", &screen).addComponent<Slider>();
    slider.setMinValue(0.0f);
    slider.setMaxValue(1.0f);
    pause.sensitivity = Ref<Slider>(slider);
    screen.setActive(true);
    test::runFrames(engine, 1);
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    slider.setValue(0.2f);
    pause.sensitivityChanged();
    EXPECT_FLOAT_EQ(Constants::getSensitivity(engine), 0.7f);
}

} // namespace
} // namespace vexo
