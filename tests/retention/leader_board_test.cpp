/*
 * Checks how scores, achievements and the two platform views travel from the game's signals
 * through the scene's controller to the social service. Board builds a launched device with one
 * controller and a setting that decides how sign-in is answered. The service answers a little
 * later, so most steps play 0.1 s before reading the result. Best scores and unlocks are kept on
 * the device across launches, while a controller's subscriptions end with the controller, which
 * the last tests follow through destroyed objects and scene changes.
 */
#include <gtest/gtest.h>

#include "core/progress_reports.h"
#include "platform/services/social_service.h"
#include "retention/leader_board_controller.h"
#include "retention/retention_device.h"
#include "ui/menu_services.h"

namespace vexo {
namespace {

using namespace test;

// A scene with one leaderboard controller; `signIn` is what the social service answers.
struct Board {
    Device device;
    LeaderBoardController* board = nullptr;

    explicit Board(bool signIn = true) { launch(signIn); }
    // May be called again on the same device for a second run; board then points to the new
    // controller and the stored data is kept.
    void launch(bool signIn) {
        Engine& e = device.launch();
        // Set before the controller exists, because the controller signs in by itself when it
        // starts.
        e.settings().setBool(SocialService::kSignInSetting, signIn);
        board = &e.createObject("LeaderBoardController").addComponent<LeaderBoardController>();
        board->leaderBoardID = "board";
        // Achievements are given by their index here, so unlocking number 4 reports "a4".
        board->achievementsArray = {"a0", "a1", "a2", "a3", "a4"};
        // The first frames: the controller starts with its ids already in place, and the sign-in
        // gets its answer.
        device.play(0.1);
    }
    SocialService& social() { return device.engine().service<SocialService>(); }
};

TEST(LeaderBoardController, SignsInAtStartAndReportsScoresAndUnlocksOnce) {
    Board b;
    EXPECT_TRUE(LeaderBoardController::is_login(b.device.engine()));
    EXPECT_TRUE(LeaderBoardController::once_called(b.device.engine()));
    ProgressReports::of(b.device.engine()).submitScore.emit(1234);
    b.device.play(0.1);
    EXPECT_TRUE(LeaderBoardController::test_flag(b.device.engine()));
    EXPECT_EQ(b.social().bestScore("board"), 1234);

    ProgressReports::of(b.device.engine()).unlockPlatformAchievement.emit(4);
    b.device.play(0.1);
    EXPECT_EQ(b.device.prefs().getInt("achUnlocked_4"), 2);
    EXPECT_EQ(b.social().openView(), "achievements") << "the new achievement is shown";
    EXPECT_EQ(b.social().unlocked(), std::vector<std::string>{"a4"});

    // With the view closed and the log emptied, whatever appears next can come only from the
    // second unlock.
    b.social().closeView();
    b.device.engine().log().takeLines();
    b.board->unlockAchievement(4);
    b.device.play(0.1);
    EXPECT_TRUE(b.device.logged("Play Services :: Achievement Unlocked"));
    EXPECT_FALSE(b.device.logged("SocialService :: achievement")) << "no second report";
    EXPECT_EQ(b.social().openView(), "");
}

TEST(LeaderBoardController, ARefusedSignInLeavesScoresAndMarkersUnsetAndTheNextPressTriesAgain) {
    Board b(false);
    EXPECT_FALSE(LeaderBoardController::is_login(b.device.engine()));
    b.board->submit_scores(500);
    b.board->unlockAchievement(0);
    b.device.play(0.1);
    EXPECT_FALSE(LeaderBoardController::test_flag(b.device.engine()));
    // Nothing is recorded for a refused player: a marker set here would claim an unlock the
    // platform never received.
    EXPECT_EQ(b.social().bestScore("board"), 0);
    EXPECT_EQ(b.device.prefs().getInt("achUnlocked_0"), 0);

    b.board->show_leads();
    b.device.play(0.1);
    EXPECT_EQ(b.social().openView(), "") << "signed out: a sign-in, and nothing shown";
    b.device.engine().settings().setBool(SocialService::kSignInSetting, true);
    // This press does the signing in. The view is checked after one more press, made once the
    // player is signed in.
    b.board->show_leads();
    b.device.play(0.1);
    EXPECT_TRUE(LeaderBoardController::is_login(b.device.engine()));
    b.board->show_leads();
    EXPECT_EQ(b.social().openView(), "leaderboard");
    EXPECT_NE(b.device.engine().find("/SocialOverlay"), nullptr);
}

TEST(LeaderBoardController, TheAchievementsViewOpensAtOnceEvenWhileSigningIn) {
    Board b(false);
    // No time is played between the press and the check, so the view cannot have waited for a
    // sign-in answer.
    b.board->show_ach();
    EXPECT_EQ(b.social().openView(), "achievements");
}

TEST(LeaderBoardController, TheTopBarsViewsReachTheControllerOfTheScene) {
    Board b;
    MenuServices& menu = MenuServices::of(b.device.engine());
    menu.showLeaderboards.emit();
    EXPECT_EQ(b.social().openView(), "leaderboard");
    menu.showAchievements.emit();
    EXPECT_EQ(b.social().openView(), "achievements");
    b.social().closeView();
    // No frame runs between this and the next emit, so the controller has to drop its
    // subscriptions during the destroy call itself.
    b.device.engine().destroy(b.board->gameObject());
    menu.showLeaderboards.emit();
    EXPECT_EQ(b.social().openView(), "") << "nobody behind the view from the moment the controller goes";
}

TEST(LeaderBoardController, ScoresAndUnlocksOutliveTheRun) {
    Board b;
    b.board->submit_scores(900);
    b.board->unlockAchievement(2);
    b.device.play(0.1);
    // A new run with a new controller: the 900 and the "a2" can come only from what the device
    // stored.
    b.launch(true);
    EXPECT_EQ(b.social().bestScore("board"), 900);
    EXPECT_EQ(b.social().unlocked(), std::vector<std::string>{"a2"});
    // 100 is below the stored 900, so it is submitted without replacing it.
    b.board->submit_scores(100);
    b.device.play(0.1);
    EXPECT_EQ(b.social().bestScore("board"), 900) << "the best score stays";
}

TEST(LeaderBoardController, WithNoControllerTheReportsDoNothing) {
    Board b;
    b.device.engine().destroy(b.board->gameObject());
    b.device.play(0.1);
    ProgressReports& reports = ProgressReports::of(b.device.engine());
    reports.submitScore.emit(1);
    reports.unlockPlatformAchievement.emit(1);
    b.device.play(0.1);
    EXPECT_EQ(b.social().bestScore("board"), 0);
    EXPECT_EQ(b.device.prefs().getInt("achUnlocked_1"), 0);
    // The destroyed controller must have taken its subscription with it; a leftover one would be
    // called after its owner is gone.
    EXPECT_TRUE(reports.submitScore.empty());
}

TEST(GameCenterImplementation, SignsInAndCountsTheAchievementsItFinds) {
    struct Case {
        bool signIn;
        bool unlockedOne;
        const char* line;
    };
    const Case cases[] = {
        {false, false, "Failed to authenticate"},
        {true, false, "Error: no achievements found"},
        {true, true, "Got 1 achievements"},
    };
    for (const Case& c : cases) {
        Device d;
        Engine& e = d.launch();
        e.settings().setBool(SocialService::kSignInSetting, c.signIn);
        // Written straight into the service's stored list, as if an earlier run had unlocked one,
        // and before the component starts and asks for it.
        if (c.unlockedOne)
            e.prefs().setString("SocialService.unlocked", "a1");
        e.createObject("GameCenter").addComponent<GameCenterImplementation>();
        // Long enough for two answers in a row: first the sign-in, then the list of achievements.
        d.play(0.2);
        EXPECT_TRUE(d.logged(c.line)) << c.line;
        EXPECT_EQ(GameCenterImplementation::is_login(e), c.signIn);
        if (c.signIn) {
            EXPECT_TRUE(d.logged("Authenticated, checking achievements"));
        }
    }
}

} // namespace
} // namespace vexo

namespace vexo {
namespace {

// Uses a bare Engine with the game's own scenes, so the controller under test is the one the scene
// brings, not one added by Board.
TEST(LeaderBoardController, TheStageScenesReportsReachItsController) {
    Engine engine;
    registerGameScenes(engine);
    engine.loadScene("Game");
    // loadScene only queues the scene; this call makes the change, and the frames after it let the
    // new objects start and subscribe.
    engine.applyPendingLoads();
    test::runFrames(engine, 2);
    ASSERT_NE(engine.findObjectOfType<LeaderBoardController>(), nullptr);
    // Taken once and read across the scene changes below, so both objects belong to the engine and
    // not to a scene.
    const ProgressReports& reports = ProgressReports::of(engine);
    const MenuServices& menu = MenuServices::of(engine);
    // Covers leaving the stage, coming back to it and loading it over itself. The count must stay
    // at 1: with 0 a score would be lost, and with 2 it would be reported twice.
    for (const char* next : {"MainMenuNew", "Game", "Game"}) {
        EXPECT_EQ(reports.submitScore.size(), 1u) << "one controller, one report, before " << next;
        EXPECT_EQ(reports.unlockPlatformAchievement.size(), 1u);
        EXPECT_EQ(menu.showLeaderboards.size(), 1u);
        engine.loadScene(next);
        engine.applyPendingLoads();
        test::runFrames(engine, 2);
    }
    // The loop checks before each load, so the scene loaded last needs its own check here.
    EXPECT_EQ(reports.submitScore.size(), 1u) << "the last scene's controller alone";
}

} // namespace
} // namespace vexo
