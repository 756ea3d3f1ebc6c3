// The stage's rules over the fight, played in the stage scene: when the fight is on, what
// wins and loses it, and what the pause, the back key and the stage settings may do.
#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "gameplay/game_scene_controller.h"
#include "gameplay/pause_ui.h"
#include "gameplay/support/fight_run.h"
#include "platform/audio/audio.h"
#include "platform/audio/recorder_backend.h"
#include "platform/services/ad_stage.h"
#include "scenes/game/game_scene.h"

namespace vexo {
namespace {

// Plays the real stage scene frame by frame and checks when the fight may be fought, won, lost or
// paused. Stage adds to FightRun the helpers that wait for the countdown, knock out enemies and
// tap the back key. The tests first wait for isGameStarted where they need a running fight, then
// act through components, input or the selected level, step some frames and read the result from
// the stage controller, the menus or the time scale.
struct Stage : test::FightRun {
    explicit Stage(int level = 1, uint64_t seed = 1) : FightRun(seed, level) {}
    GameSceneController* stage() { return GameController::Instance(engine).gameSceneController.get(); }
    void untilStarted() {
        // The wait is bounded at 300 frames, so a stage that never starts fails the assertion
        // instead of hanging the run.
        for (int i = 0; i < 30 * 10 && !stage()->isGameStarted; ++i)
            step();
        ASSERT_TRUE(stage()->isGameStarted);
    }
    // Knocks out every enemy standing, as the player's blows would, for `frames` frames.
    void knockOutEnemies(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The search is repeated each frame so that enemies of later waves are hit too; the
            // dead are skipped while they are still in the scene.
            for (EnemyAI* enemy : engine.findObjectsOfType<EnemyAI>())
                if (!enemy->isDead())
                    enemy->Hit(DamageObject(100000, nullptr));
            step();
        }
    }
    void tapEscape() {
        Input& input = engine.service<Input>();
        input.pressKey(KeyCode::Escape);
        // The key must stay down over a frame to be seen as pressed; the frames after the release
        // let the menus react before the caller looks at them.
        step();
        input.releaseKey(KeyCode::Escape);
        step(2);
    }
    PauseUI* pause() { return engine.findObjectOfType<PauseUI>(true); }
};

TEST(StageRules, AStageLostOnTheClockIsNotWonByClearingItsWaves) {
    Stage run;
    run.untilStarted();
    const int unlocked = GameController::Instance(run.engine).unlockedLevels;
    // Leaves one second on the clock, which the 45 frames below outlast, so the loss comes before
    // any wave is cleared.
    run.stage()->totalTime = run.stage()->elapsedTime + 1.0f;
    run.step(45);
    ASSERT_TRUE(run.stage()->isGameOver);
    run.knockOutEnemies(30 * 15);
    EXPECT_FALSE(run.won());
    EXPECT_FALSE(run.stage()->isGameCompleted);
    EXPECT_EQ(GameController::Instance(run.engine).unlockedLevels, unlocked);
}

TEST(StageRules, ThePlayerCannotFightThroughTheLoadingAndTheCountdown) {
    Stage run;
    run.step(40); // the player is placed after a second
    PlayerCombat* player = run.player();
    ASSERT_NE(player, nullptr);
    EnemyAI* enemy = run.nearestEnemy();
    ASSERT_NE(enemy, nullptr);
    const Vec3 at = player->transform().position();
    enemy->transform().setPosition(at + Vec3{0.8f, 0, 0});
    player->currentDirection = DIRECTION::Left;
    const int hp = enemy->health()->CurrentHp;
    // Tries up to 30 blows, three frames apart, alternating punch and kick, and stops early if the
    // fight begins.
    for (int i = 0; i < 30 && !run.stage()->isGameStarted; ++i) {
        player->doAction(i % 2 ? INPUTACTION::KICK : INPUTACTION::PUNCH);
        run.step(3);
    }
    // Had the fight begun during the loop, unchanged health would prove nothing about the
    // countdown.
    ASSERT_FALSE(run.stage()->isGameStarted) << "the countdown still runs";
    EXPECT_EQ(enemy->health()->CurrentHp, hp);
    EXPECT_EQ(player->state(), UNITSTATE::IDLE);
    run.untilStarted();
    // The same call that was ignored before now takes effect, which shows that the countdown was
    // what held the player back.
    player->doAction(INPUTACTION::PUNCH);
    EXPECT_EQ(player->state(), UNITSTATE::PUNCH) << "from FIGHT on it fights";
}

TEST(StageRules, NeitherThePauseButtonNorTheBackKeyPauseAWonStage) {
    Stage run;
    run.untilStarted();
    // One frame at a time, so the loop ends as soon as the level-complete screen opens; the limit
    // is 600 frames.
    for (int i = 0; i < 30 * 20 && !run.won(); ++i)
        run.knockOutEnemies(1);
    ASSERT_TRUE(run.won());
    run.step(30 * 4); // the level-complete screen has played its entrance
    run.pause()->Pause();
    run.step(2);
    EXPECT_FALSE(run.menus()->isOpen("Pause Screen"));
    run.tapEscape();
    EXPECT_FALSE(run.menus()->isOpen("Pause Screen"));
    EXPECT_EQ(run.engine.time().timeScale, 1.0f);
}

TEST(StageRules, AResumeOnTheDesktopBringsNoTouchPadAndTheBackKeyWaitsForThePauseAd) {
    Stage run;
    run.untilStarted();
    run.step(30 * 6); // past the interstitials' spacing
    run.tapEscape();
    ASSERT_TRUE(run.menus()->isOpen("Pause Screen"));
    ASSERT_TRUE(run.engine.service<AdStage>().isShowing()) << "the pause asks for its test ad";
    // A second tap would resume the game if the ad did not hold it; the screen stays open and the
    // time scale stays 0.
    run.tapEscape();
    EXPECT_TRUE(run.menus()->isOpen("Pause Screen")) << "the ad still covers the screen";
    EXPECT_EQ(run.engine.time().timeScale, 0.0f);
    // Counted in frames, not in game time, since the time scale is 0 while the pause lasts.
    for (int i = 0; i < 30 * 6 && run.engine.service<AdStage>().isShowing(); ++i)
        run.step();
    run.tapEscape();
    EXPECT_FALSE(run.menus()->isOpen("Pause Screen"));
    EXPECT_EQ(run.engine.time().timeScale, 1.0f);
    EXPECT_FALSE(run.menus()->isOpen("TouchScreenControls"));
}

TEST(StageRules, TheStageSettingChoosesTheFirstStageOnly) {
    Stage run(2);
    ASSERT_EQ(run.stage()->selectedlevel, 2);
    // The setting still says 2 when the scene loads again, so reading 3 afterwards shows that the
    // selected level wins from then on.
    GameController::Instance(run.engine).SelectedLevel = 3; // as Next leaves it
    run.engine.loadScene(kGameScene);
    run.step(2);
    EXPECT_EQ(run.stage()->selectedlevel, 3);
}

TEST(StageRules, TheFightIsHeard) {
    Stage run;
    run.untilStarted();
    RecorderBackend* recorder = run.engine.service<Audio>().recorder();
    ASSERT_NE(recorder, nullptr);
    // Drops the sounds recorded so far, so that a punch found below comes from the hit that
    // follows.
    recorder->takeNewPlays();
    EnemyAI* enemy = run.nearestEnemy();
    ASSERT_NE(enemy, nullptr);
    DamageObject punch(1, nullptr);
    punch.hitSFX = "punch";
    enemy->Hit(punch);
    run.step();
    bool heard = false;
    for (const PlayRecord& play : recorder->takeNewPlays())
        heard = heard || play.clip == "punch";
    EXPECT_TRUE(heard);
}

} // namespace
} // namespace vexo
