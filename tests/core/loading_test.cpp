/*
 * Runs a timed loading screen frame by frame in a small engine and reads back the fill of its bar
 * and how often the menu scene was loaded. One fixture builds the screen, the bar beneath it and a
 * menu scene that only counts its loads. The tests then step the clock and check fill and count
 * together. The last test leaves the clock out and sets a fill directly through LoadingBar.
 */
#include <gtest/gtest.h>

#include "core/loading_bar.h"
#include "core/loading_game_ui.h"
#include "platform/ui/image.h"
#include "support/recorder.h"

namespace vexo {
namespace {

using test::runFrames;

struct TimedBar {
    Engine engine;
    int menuLoads = 0;
    Image* bar = nullptr;
    LoadingGameUI* loading = nullptr;

    explicit TimedBar(const char* screenName = "Loading") {
        // The callback captures this, so a TimedBar has to stay where it was built for as long as
        // its engine runs.
        engine.registerScene("MainMenuNew", [this](Engine&) { ++menuLoads; });
        GameObject& screen = engine.createObject("Loading");
        // Kept through the scene change so the bar can be read after it.
        engine.dontDestroyOnLoad(screen);
        bar = &engine.createObject("LoadingBar", &screen).addComponent<Image>();
        loading = &screen.addComponent<LoadingGameUI>();
        loading->loadingBar = Ref<Image>(*bar);
        loading->screenName = screenName;
    }
};

TEST(LoadingGameUITimedBar, LagsTheClockThenJumpsToFullAndLoadsTheMenus) {
    TimedBar t;
    runFrames(t.engine, 1);
    // The smoothed frame time starts at 0 and takes a tenth of each step.
    EXPECT_FLOAT_EQ(t.loading->deltaTime, 0.1f / 30.0f);
    EXPECT_NEAR(t.bar->fillAmount(), 0.1f / 300.0f, 1e-6f);
    // Frame 1 was the start; frames 1..300 fall inside the 10 s.
    runFrames(t.engine, 299);
    // After n frames the smoothed step is (1 - 0.9^n) / 30, so the sum trails the real clock by
    // about 9 steps: (300 - 9) / 300 = 0.97.
    EXPECT_NEAR(t.bar->fillAmount(), 0.97f, 0.002f);
    EXPECT_LT(t.bar->fillAmount(), 0.975f);
    EXPECT_EQ(t.menuLoads, 0);
    runFrames(t.engine, 1);
    EXPECT_FLOAT_EQ(t.bar->fillAmount(), 1.0f);
    EXPECT_EQ(t.menuLoads, 1);
    EXPECT_EQ(t.engine.activeScene().name(), "MainMenuNew");
}

TEST(LoadingGameUITimedBar, AnotherScreenFillsAndStaysFullWithoutLoading) {
    TimedBar t("Store");
    runFrames(t.engine, 400);
    EXPECT_FLOAT_EQ(t.bar->fillAmount(), 1.0f);
    EXPECT_EQ(t.menuLoads, 0);
    EXPECT_NE(t.engine.activeScene().name(), "MainMenuNew");
}

TEST(LoadingGameUITimedBar, FollowsGameTimeAndEmptiesWhenHidden) {
    TimedBar t("Store");
    // 30 frames are 1 s of this 2 s screen, so the bar has to be partly filled.
    t.loading->screenTime = 2.0f;
    runFrames(t.engine, 30);
    const float running = t.bar->fillAmount();
    EXPECT_GT(running, 0.0f);
    EXPECT_LT(running, 1.0f);
    t.engine.setTimeScale(0.0f);
    runFrames(t.engine, 100);
    // No game time passes, and the smoothed step decays toward it.
    EXPECT_LT(t.bar->fillAmount(), 1.0f);
    t.engine.setTimeScale(1.0f);
    runFrames(t.engine, 60);
    EXPECT_FLOAT_EQ(t.bar->fillAmount(), 1.0f);
    t.loading->gameObject().setActive(false);
    // The bar empties inside setActive itself; no frame runs in between.
    EXPECT_FLOAT_EQ(t.bar->fillAmount(), 0.0f);
}

TEST(LoadingGameUITimedBar, RunsWithoutABar) {
    TimedBar t;
    t.loading->loadingBar = nullptr;
    runFrames(t.engine, 301);
    EXPECT_EQ(t.menuLoads, 1);
}

TEST(LoadingBarFill, SetsTheFillDirectly) {
    Engine engine;
    GameObject& object = engine.createObject("Bar");
    auto& loadingBar = object.addComponent<LoadingBar>();
    loadingBar.setAmount(0.5f); // no image yet: nothing to do
    Image& image = object.addComponent<Image>();
    loadingBar.bar = Ref<Image>(image);
    for (float value : {0.25f, 1.0f, 0.0f}) {
        loadingBar.setAmount(value);
        EXPECT_FLOAT_EQ(image.fillAmount(), value);
    }
}

} // namespace
} // namespace vexo
