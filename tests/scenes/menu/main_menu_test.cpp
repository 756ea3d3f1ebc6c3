/*
 * Presses the buttons of the main menu and the top bar by path and checks what follows: screen id,
 * sounds, texts and stored values. MenuScene runs the launch and empties the recorded sounds in
 * its constructor, so a check hears only what came after it. The video tests set the ad switches
 * first, then press, then run frames, because the outcome arrives while frames pass.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/vexo_ads_manager.h"
#include "core/game_controller.h"
#include "menu_scene.h"
#include "scenes/menu/menu_screens.h"
#include "platform/services/ad_stage.h"
#include "platform/services/ad_switches.h"
#include "ui/main_menu_ui_controller.h"
#include "ui/top_bar_ui_controller.h"

namespace vexo {
namespace {

using test::MenuScene;
// Compared with the whole of sounds.take(), so silence, a second sound or another volume each fail
// the check.
const std::vector<std::string> kClick{"sound: click 1.00"};

TEST(MainMenu, EachButtonLeadsToItsScreen) {
    struct Case {
        const char* button;
        ScreenId screen;
    };
    for (const Case& c : {Case{"MainMenu/Play", ScreenId::MissionSelection}, Case{"Settings", ScreenId::Settings},
                          Case{"TopBar/Exit", ScreenId::ExitDialog}, Case{"StoreInApp", ScreenId::Store},
                          Case{"Weapon", ScreenId::WeaponSelection}, Case{"DailyLogin", ScreenId::DailyLoginSpin},
                          Case{"DailyTask", ScreenId::DailyTasks}, Case{"DailyBonus", ScreenId::DailyBonus},
                          Case{"Achievements", ScreenId::Achievements}, Case{"Promotions", ScreenId::Promotions}}) {
        // A new scene for each button: a press leaves the menu, and lookups by path see active
        // objects only, so the next button might not be found.
        MenuScene s;
        ASSERT_TRUE(s.press(c.button)) << c.button;
        EXPECT_EQ(s.screen(), toInt(c.screen)) << c.button;
        // Play() is the only one without the click.
        EXPECT_EQ(s.sounds.take().size(), std::string(c.button) == "MainMenu/Play" ? 0u : 1u) << c.button;
    }
}

TEST(MainMenu, ThePlayActionLeadsToLevelSelectionAndTheShopMarksTheStoreOpened) {
    MenuScene s;
    auto* menu = s.get<MainMenuUIController>("MainMenu");
    // The action named Play goes to level selection, while the button at MainMenu/Play goes to
    // mission selection, as the test above checks.
    menu->ButtonClick("Play");
    EXPECT_EQ(s.screen(), toInt(ScreenId::LevelSelection));
    menu->ButtonClick("showRecording");
    EXPECT_EQ(s.screen(), toInt(ScreenId::LevelSelection));

    s.screens->setScreen(ScreenId::MainMenu);
    EXPECT_FALSE(GameController::Instance(s.engine).shopOpened) << "each showing of the menu clears it";
    ASSERT_TRUE(s.press("StoreInApp"));
    // The store, shown from the main menu, takes the mark: it hides its continue button.
    EXPECT_EQ(s.screen(), toInt(ScreenId::Store));
    EXPECT_FALSE(GameController::Instance(s.engine).shopOpened);
    // Looked up from the store's own object, because s.find() skips inactive objects and would
    // give null for a hidden button just as for an absent one.
    GameObject* next = s.engine.find("StoreScreen")->findChild("ContinuePressed");
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->activeSelf());
}

TEST(MainMenu, AFirstLaunchStoresTheLanguage) {
    MenuScene s;
    EXPECT_EQ(s.engine.prefs().getString("Language"), "English");
    EXPECT_EQ(s.get<MainMenuUIController>("MainMenu")->Language, "English");
}

TEST(TopBar, BackOnTheMainMenuAndExitEverywhereElseAreHidden) {
    MenuScene s;
    for (const MenuScreen& screen : menuScreens()) {
        const int id = toInt(screen.id);
        s.screens->setScreen(screen.id);
        // find() gives null for a hidden object, so these two lines test visibility: on id 0 Exit
        // is found and Back is not, on the other ids the reverse.
        EXPECT_EQ(s.find("TopBar/Back") != nullptr, id != 0) << id;
        EXPECT_EQ(s.find("TopBar/Exit") != nullptr, id == 0) << id;
    }
}

TEST(TopBar, BackLeadsWhereTheScreenSays) {
    struct Case {
        ScreenId from, to;
    };
    using enum ScreenId;
    // Settings and DailyTasks have an empty backButton route in the screen table, so they cover
    // the bar's own fallback to MainMenu.
    for (const Case& c : {Case{MissionSelection, MainMenu}, Case{LevelSelection, MainMenu}, Case{Settings, MainMenu},
                          Case{Store, LevelSelection}, Case{WeaponSelection, LevelSelection},
                          Case{Promotions, MainMenu}, Case{DailyTasks, MainMenu}}) {
        MenuScene s;
        s.screens->setScreen(c.from);
        s.sounds.take();
        ASSERT_TRUE(s.press("TopBar/Back"));
        EXPECT_EQ(s.screen(), toInt(c.to)) << toInt(c.from);
        EXPECT_EQ(s.sounds.take(), kClick);
    }
}

TEST(TopBar, AWatchedVideoPaysFiveHundredCashOnceAndTheTotalsFollow) {
    MenuScene s;
    ASSERT_TRUE(setAdSwitch(s.engine, "video.rewarded", "off"));
    ASSERT_TRUE(s.press("TopBar/WatchVideo"));
    s.step(0.1);
    EXPECT_EQ(s.text("NotEnoughAnimatedText/Desc"), "Video Not Available !!!");
    EXPECT_FALSE(GameController::Instance(s.engine).adsManager->rewardedVideoCB) << "nothing stays pending";

    ASSERT_TRUE(setAdSwitch(s.engine, "video.rewarded", "on"));
    ASSERT_TRUE(setAdSwitch(s.engine, "latency", "0"));
    // Sixty frames pass before the cash is read, so the 0 also shows that the refused press paid
    // nothing late.
    s.step(2.0);
    EXPECT_EQ(s.text("cashCount"), "0");
    ASSERT_TRUE(s.press("TopBar/WatchVideo"));
    s.step(AdStage::kShowSeconds + 0.2);
    EXPECT_EQ(s.text("cashCount"), "500");
    EXPECT_EQ(s.engine.prefs().getInt("TotalCash"), 500);
    EXPECT_TRUE(s.logged(" rewarded video complete main menu"));
    EXPECT_EQ(s.text("CongratsScreen/Root/Reward"), "500");
    EXPECT_FALSE(GameController::Instance(s.engine).adsManager->rewardedVideoCB) << "the callback is spent";
    // Another full show length without a press: a second payment would raise the total to 1000.
    s.step(AdStage::kShowSeconds + 0.2);
    EXPECT_EQ(s.engine.prefs().getInt("TotalCash"), 500) << "once per finished video";
}

TEST(MainMenu, TheWatchVideoPanelHidesOnceAVideoStartsAndOnlyAFinishedVideoPays) {
    for (auto [result, paid] : {std::pair{"finished", 500}, std::pair{"skipped", 0}}) {
        MenuScene s;
        ASSERT_TRUE(setAdSwitch(s.engine, "latency", "0"));
        ASSERT_TRUE(setAdSwitch(s.engine, "video.result", result));
        s.step(2.0);
        ASSERT_TRUE(s.press("Offers/WatchVideo"));
        // Asserted open first, so the null after the next press means that the panel was hidden
        // and not that it never showed.
        ASSERT_NE(s.find("WatchAdPanel"), nullptr);
        ASSERT_TRUE(s.press("WatchAdPanel/Panel/WatchVideo"));
        EXPECT_EQ(s.find("WatchAdPanel"), nullptr) << result << ": the video started";
        s.step(AdStage::kShowSeconds + 0.2);
        EXPECT_EQ(s.engine.prefs().getInt("TotalCash"), paid) << result;
        EXPECT_EQ(s.find("WatchAdPanel"), nullptr) << result;
    }
}

} // namespace
} // namespace vexo
