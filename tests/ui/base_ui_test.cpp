/*
 * Sends action names to a BaseUI panel through UIClicks and checks the effect on the clock, the
 * open menus, the active scene, the sounds and the log. Each scene is built afresh with its own
 * engine, so no click in one case can affect another. Sound, time scale and menus are read
 * straight after the click, while the active scene is read only after one more frame.
 */
#include <gtest/gtest.h>

#include "ads/vexo_ads_manager.h"
#include "platform/combat/menu_manager.h"
#include "support/recorder.h"
#include "ui/base_ui.h"
#include "ui_test_sounds.h"

namespace vexo {
namespace {

using test::runFrames;

// The stage scene in miniature: the kit's menus, paused, and a panel carrying BaseUI.
struct StageScene {
    Engine engine;
    test::HeardSounds sounds{engine};
    MenuManager* menus = nullptr;
    BaseUI* panel = nullptr;

    static EngineOptions on(RuntimePlatform platform) {
        EngineOptions o;
        o.platform = platform;
        return o;
    }
    explicit StageScene(RuntimePlatform platform = RuntimePlatform::Desktop) : engine(on(platform)) {
        // The scene builders are empty, so loading one changes nothing but the active scene.
        for (const char* scene : {"Game", "MainMenuNew"})
            engine.registerScene(scene, [](Engine&) {});
        GameObject& ui = engine.createObject("UI");
        menus = &ui.addComponent<MenuManager>();
        for (const char* name : {"Pause Screen", "TouchScreenControls"})
            menus->addMenu(name, engine.createObject(name, &ui));
        menus->showMenu("Pause Screen");
        panel = &engine.createObject("PausePanel", &ui).addComponent<BaseUI>();
        runFrames(engine, 1);
        engine.setTimeScale(0.0f);
        // Drops the sounds of the set-up, so a test's first take() holds only its own clicks.
        sounds.take();
    }
};

TEST(BaseUIClicks, EachActionDoesWhatItsRowSays) {
    struct Case {
        const char* action;
        // An empty name means that the scene must stay as it was. Only those rows have their
        // openMenus compared, so the list in a row that names a scene asserts nothing.
        const char* sceneAfter; // the active scene a frame later
        float timeScale;
        std::vector<std::string> openMenus;
        RuntimePlatform platform = RuntimePlatform::Desktop;
    };
    // Names match by case: "Resume" restarts time, while "resume" leaves it at 0 with the pause
    // menu open. An unknown or empty name still makes the click sound.
    const std::vector<Case> cases = {
        {"Replay", "Game", 1, {}},
        {"Next", "Game", 1, {}},
        {"Menu", "MainMenuNew", 0, {}},
        {"Resume", "", 1, {}},
        {"Resume", "", 1, {"TouchScreenControls"}, RuntimePlatform::Android}, // the pad is the phone's
        {"Store", "", 0, {"Pause Screen"}},
        {"resume", "", 0, {"Pause Screen"}},
        {"", "", 0, {"Pause Screen"}},
    };
    for (const Case& c : cases) {
        StageScene s(c.platform);
        const std::string before = s.engine.activeScene().name();
        s.panel->UIClicks(c.action);
        EXPECT_EQ(s.sounds.take(), (std::vector<std::string>{"sound: click 1.00"})) << c.action;
        EXPECT_FLOAT_EQ(s.engine.time().timeScale, c.timeScale) << c.action;
        if (*c.sceneAfter == '\0') {
            EXPECT_EQ(s.menus->openMenus(), c.openMenus) << c.action;
        }
        runFrames(s.engine, 1);
        EXPECT_EQ(s.engine.activeScene().name(), *c.sceneAfter ? std::string(c.sceneAfter) : before) << c.action;
    }
}

TEST(BaseUIClicks, ResumeWithoutTheKitsMenusStillRestartsTime) {
    Engine engine;
    BaseUI& panel = engine.createObject("Panel").addComponent<BaseUI>();
    engine.setTimeScale(0.0f);
    panel.UIClicks("Resume");
    EXPECT_FLOAT_EQ(engine.time().timeScale, 1.0f);
}

TEST(BaseUIClicks, StoreAsksForAnInterstitialOnAboutHalfTheClicks) {
    StageScene s;
    s.engine.createObject("Ads").addComponent<VexoAdsManager>();
    s.engine.setTimeScale(1.0f);
    runFrames(s.engine, 2);
    s.engine.log().takeLines();
    int asked = 0;
    for (int i = 0; i < 40; ++i) {
        s.panel->UIClicks("Store");
        // takeLines empties the log after each click, so a request is counted once.
        for (const std::string& line : s.engine.log().takeLines())
            asked += line == "VexoAdsManager :: not showing any add id  : -1" ? 1 : 0;
    }
    // An even chance gives 20 requests in 40 clicks with a standard deviation of about 3.2. The
    // accepted 6 to 34 reach more than four deviations each way, so chance alone hardly ever fails
    // this.
    EXPECT_GT(asked, 5);
    EXPECT_LT(asked, 35);
}

} // namespace
} // namespace vexo
