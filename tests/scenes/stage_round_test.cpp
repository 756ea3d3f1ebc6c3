// The stage scene's round after a death: the clock stops, the save-me panel continues the
// fight with the time given back, or gives up into the game-over interstitial.
#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "economy/store_manager.h"
#include "gameplay/game_scene_controller.h"
#include "gameplay/retry_ui_controller.h"
#include "gameplay/support/fight_run.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/services/ad_stage.h"
#include "platform/ui/button.h"
#include "platform/ui/on_off_switch.h"
#include "platform/ui/text.h"

namespace vexo {
namespace {

struct DeadPlayer : test::FightRun {
    float clockAtDeath = 0;

    // Nobody fights back: the enemies win.
    DeadPlayer() : FightRun(1, 1) {
        for (int i = 0; i < 30 * 90 && !lost(); ++i) {
            step();
            if (stage()->isGameOver && clockAtDeath == 0)
                clockAtDeath = stage()->remainingTime;
        }
    }
    GameSceneController* stage() { return GameController::Instance(engine).gameSceneController.get(); }
    RetryUIController* saveMe() { return engine.findObjectOfType<RetryUIController>(); }
};

TEST(StageRoundDeath, TheClockStopsAndTheSaveMePanelOpens) {
    DeadPlayer run;
    ASSERT_TRUE(run.lost());
    EXPECT_TRUE(run.stage()->isGameOver);
    EXPECT_EQ(run.stage()->remainingTime, run.clockAtDeath);
    ASSERT_NE(run.saveMe(), nullptr);
    EXPECT_TRUE(run.saveMe()->isTimerOn);
}

TEST(StageRoundDeath, AContinueForCashRevivesThePlayerAndTheClockGoesOnWhereItStopped) {
    DeadPlayer run;
    GameController::Instance(run.engine).storeManager->addCash(500);
    run.saveMe()->retryPressed();
    run.step();
    EXPECT_FALSE(run.lost());
    EXPECT_FALSE(run.stage()->isGameOver);
    EXPECT_EQ(run.playerHp(), run.player()->health()->MaxHp);
    EXPECT_NEAR(run.stage()->remainingTime, run.clockAtDeath, 0.1f);
    run.step(30);
    EXPECT_EQ(run.playerHp(), run.player()->health()->MaxHp) << "a moment's grace among the enemies";
    EXPECT_EQ(GameController::Instance(run.engine).storeManager->GetTotalCashCount(), 0);
}

TEST(StageRoundDeath, GivingUpAsksForTheInterstitialAfterTwoAndAHalfSeconds) {
    DeadPlayer run;
    run.engine.service<AdStage>().takeShown();
    run.saveMe()->cancel();
    run.step(30 * 2);
    EXPECT_TRUE(run.engine.service<AdStage>().takeShown().empty());
    run.step(30);
    EXPECT_FALSE(run.engine.service<AdStage>().takeShown().empty());
    EXPECT_TRUE(run.lost()) << "the kit's game-over buttons stay";
    EXPECT_TRUE(run.stage()->isGameOver);
}

} // namespace
} // namespace vexo

namespace vexo {
namespace {

// The back key pauses a fight under way and resumes it; once the player has lost, the
// game-over screen keeps it.
TEST(StageRoundBackKey, PausesAndResumesAFightButNotAnEndScreen) {
    test::FightRun run(1, 1);
    run.step(30 * 8);
    auto tap = [&run] {
        Input& input = run.engine.service<Input>();
        input.pressKey(KeyCode::Escape);
        run.step();
        input.releaseKey(KeyCode::Escape);
        run.step(2);
    };
    tap();
    EXPECT_TRUE(run.menus()->isOpen("Pause Screen"));
    EXPECT_EQ(run.engine.time().timeScale, 0.0f);
    for (int i = 0; i < 30 * 6 && run.engine.service<AdStage>().isShowing(); ++i) // the pause's test ad
        run.step();
    tap();
    EXPECT_FALSE(run.menus()->isOpen("Pause Screen"));
    EXPECT_EQ(run.engine.time().timeScale, 1.0f);

    for (int i = 0; i < 30 * 90 && !run.lost(); ++i) // nobody fights back
        run.step();
    ASSERT_TRUE(run.lost());
    tap();
    EXPECT_FALSE(run.menus()->isOpen("Pause Screen"));
}

// The pause offers music and sound as the settings screen does: each switch shows what is
// stored whenever the pause opens, and a tap flips the stored value.
TEST(StagePause, ItsMusicAndSoundSwitchesShowWhatIsStoredOnEachOpeningAndATapFlipsIt) {
    test::FightRun run(1, 1);
    run.step(30 * 5);
    MenuManager& menus = *run.menus();
    GameObject& screen = *menus.menuScreen("Pause Screen");
    auto switchOf = [&screen](const char* name) -> OnOffSwitch* {
        GameObject* o = screen.findChild(std::string("PausePanel/") + name);
        return o ? o->getComponent<OnOffSwitch>() : nullptr;
    };
    ASSERT_NE(switchOf("MusicClicked"), nullptr);
    ASSERT_NE(switchOf("SoundClicked"), nullptr);
    Prefs& prefs = run.engine.prefs();
    for (auto [music, sound] : {std::pair{1, 0}, std::pair{0, 1}}) {
        menus.closeMenu("Pause Screen");
        prefs.setInt("music", music);
        prefs.setInt("sound", sound);
        menus.showMenu("Pause Screen");
        run.step();
        EXPECT_EQ(switchOf("MusicClicked")->isOn(), music == 0) << music << sound;
        EXPECT_EQ(switchOf("SoundClicked")->isOn(), sound == 0) << music << sound;
        EXPECT_EQ(screen.findChild("PausePanel/MusicClicked/Mark")->getComponent<Text>()->text,
                  music == 0 ? "ON" : "OFF");
    }
    ASSERT_TRUE(screen.findChild("PausePanel/MusicClicked")->getComponent<Button>()->press());
    EXPECT_EQ(prefs.getInt("music", -1), 1);
    EXPECT_FALSE(switchOf("MusicClicked")->isOn());
    ASSERT_TRUE(screen.findChild("PausePanel/SoundClicked")->getComponent<Button>()->press());
    EXPECT_EQ(prefs.getInt("sound", -1), 0);
    EXPECT_TRUE(switchOf("SoundClicked")->isOn());
}

} // namespace
} // namespace vexo
