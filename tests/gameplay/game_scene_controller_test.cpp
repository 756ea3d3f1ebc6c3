// The stage controller: environment choice, countdown, clock, time-out, continue, clock text.
#include <gtest/gtest.h>

#include <set>

#include "core/event_manager.h"
#include "core/game_controller.h"
#include "gameplay/counter_text_controller.h"
#include "gameplay/game_scene_controller.h"
#include "gameplay/support/fight_run.h"
#include "platform/combat/enemy_ai.h"
#include "platform/services/ad_stage.h"
#include "platform/ui/text.h"
#include "support/recorder.h"

namespace vexo {
namespace {

using test::runFrames;

TEST(GameSceneControllerTime, ClockTextByTheSecond) {
    struct Case {
        float seconds;
        const char* text;
    };
    // The text is compared exactly, spacing included: 10 to 59 seconds have a leading space, and
    // the minutes get a "0" in front even with two digits, so 600 gives "010". Fractions are
    // dropped, not rounded: 9.99 reads 09 and 59.5 reads 59.
    const Case cases[] = {{9.99f, "00 : 09"}, {10.0f, " 00 : 10"}, {65.0f, "01 : 05"}, {600.0f, "010 : 00"},
                          {0.0f, "00 : 00"},  {59.5f, " 00 : 59"}, {60.0f, "01 : 00"}};
    Engine engine;
    auto& stage = engine.createObject("Stage").addComponent<GameSceneController>();
    for (const Case& c : cases)
        EXPECT_EQ(stage.getTimeString(c.seconds), c.text) << c.seconds;
}

// Mission 1's environment: each stage's scene, loaded once.
TEST(GameSceneControllerEnvironment, MissionOneLoadsItsStageSceneOnce) {
    struct Case {
        int stage;
        std::set<std::string> allowed;
    };
    // Stages 1 to 5 have one scene each; stage 6 may get either.
    const Case cases[] = {{1, {"Stage_Swamp"}}, {3, {"Stage_Swamp"}}, {4, {"Stage_Ninja"}},
                          {5, {"Stage_Ninja"}}, {6, {"Stage_Swamp", "Stage_Ninja"}}};
    for (const Case& c : cases) {
        std::set<std::string> seen;
        // A single seed shows one choice only. Over twelve, the scenes seen must match the allowed
        // set exactly, so at stage 6 both have to turn up.
        for (uint64_t seed = 1; seed <= 12; ++seed) {
            EngineOptions options;
            options.seed = seed;
            Engine engine(std::move(options));
            // A name enters the map when its loader runs, so the map's size is the number of
            // different scenes loaded.
            std::map<std::string, int> loads;
            for (const char* name : {"Stage_Swamp", "Stage_Ninja"})
                engine.registerScene(name, [&loads, name](Engine&) { ++loads[name]; });
            // Set before the controller exists, since it picks its scene as it starts.
            GameController::Instance(engine).SelectedLevel = c.stage;
            auto& stage = engine.createObject("Stage").addComponent<GameSceneController>();
            runFrames(engine, 3);
            EXPECT_TRUE(c.allowed.count(stage.sceneval)) << c.stage << " " << stage.sceneval;
            EXPECT_EQ(loads[stage.sceneval], 1) << c.stage;
            EXPECT_EQ(loads.size(), 1u) << c.stage;
            seen.insert(stage.sceneval);
        }
        EXPECT_EQ(seen, c.allowed) << "stage " << c.stage;
    }
}

TEST(GameSceneControllerEnvironment, MissionsTwoAndThreeFightInPlacesOfTheirOwn) {
    struct Case {
        int mission;
        int stage;
        const char* scene; // "" for none
    };
    // The first and a late stage of the same mission give the same scene: here the mission
    // decides, not the stage.
    const Case cases[] = {{2, 1, "Stage_Harbour"}, {2, 17, "Stage_Harbour"}, {3, 1, "Stage_Ridge"},
                          {3, 20, "Stage_Ridge"}, {4, 1, ""}};
    for (const Case& c : cases) {
        Engine engine;
        std::map<std::string, int> loads;
        for (const char* name : {"Stage_Swamp", "Stage_Ninja", "Stage_Harbour", "Stage_Ridge"})
            engine.registerScene(name, [&loads, name](Engine&) { ++loads[name]; });
        GameController::Instance(engine).SelectedMission = c.mission;
        GameController::Instance(engine).SelectedLevel = c.stage;
        auto& stage = engine.createObject("Stage").addComponent<GameSceneController>();
        runFrames(engine, 3);
        EXPECT_EQ(stage.sceneval, c.scene) << c.mission;
        EXPECT_EQ(stage.selectedMission, c.mission);
        EXPECT_EQ(loads.size(), *c.scene ? 1u : 0u) << c.mission;
        // Reading the map with [] would add a missing name, so it is read only where a scene is
        // expected.
        if (*c.scene) {
            EXPECT_EQ(loads[c.scene], 1) << c.mission;
        }
    }
}

// A controller alone, its clock started.
struct Clock {
    Engine engine;
    GameSceneController* stage = nullptr;
    int gameOvers = 0;
    int retries = 0;

    // The order matters: the event manager has to exist before its signals are connected, and the
    // controller gets one frame to start before the game does. The handlers keep a pointer to this
    // object, so a Clock must stay where it was built.
    Clock() {
        engine.createObject("EventManager").addComponent<EventManager>();
        stage = &engine.createObject("Stage").addComponent<GameSceneController>();
        runFrames(engine, 1);
        EventManager::gameOver(engine).connect([this] { ++gameOvers; });
        EventManager::gameRetried(engine).connect([this] { ++retries; });
        stage->startGame();
    }
};

TEST(GameSceneControllerClock, RetryGivesBackTimeByMode) {
    struct Case {
        int mode;
        float gained;
        bool continues;
    };
    const Case cases[] = {{1, 8.0f, true}, {2, 108.0f, true}, {3, 0.0f, false}, {5, 0.0f, false}};
    for (const Case& c : cases) {
        // Twins run through the same frames. The second is retried and the first is not, so the
        // difference in remaining time is just what the retry gave back.
        Clock a, b;
        for (Clock* clock : {&a, &b}) {
            runFrames(clock->engine, 30);
            clock->stage->gameOverMode = c.mode;
            clock->stage->initialGameOver();
        }
        // Mode 1 gives back the 8 seconds asked for, and mode 2 adds 100 to them, making 108.
        // Modes 3 and 5 refuse: the game stays over and no retry is reported.
        b.stage->retryGame(8.0f);
        // The untouched clock runs again as a continue that gives nothing back would.
        if (c.continues)
            a.stage->isGameOver = false;
        // One frame each brings both remaining times up to date before they are compared.
        runFrames(a.engine, 1);
        runFrames(b.engine, 1);
        EXPECT_NEAR(b.stage->remainingTime - a.stage->remainingTime, c.gained, 1e-3) << "mode " << c.mode;
        EXPECT_EQ(b.stage->isGameOver, !c.continues) << "mode " << c.mode;
        EXPECT_EQ(b.retries, c.continues ? 1 : 0) << "mode " << c.mode;
        EXPECT_EQ(b.stage->isInvoking("showTime"), c.continues) << "mode " << c.mode;
    }
}

// The first frame at which `totalTime` has passed since the start, in game time.
TEST(GameSceneControllerClock, TimesOutOnTheFirstFramePastTheLimitAndAPauseDelaysIt) {
    // Filled by the unpaused pass and compared in the paused one, so 0 has to come first in the
    // list.
    int runningFrames = -1;
    for (const int pausedFrames : {0, 45}) {
        Clock clock;
        clock.stage->totalTime = 3.0f;
        const double start = clock.engine.time().time;
        int frames = 0;
        bool paused = false;
        // The cap ends the loop if the time-out never comes; the limit of 3 s is about 90 frames.
        while (!clock.stage->isGameOver && frames < 1000) {
            if (frames == 30 && pausedFrames > 0 && !paused) {
                paused = true;
                clock.engine.setTimeScale(0.0f);
                // These frames are left out of the count: with time stopped they must not bring
                // the time-out closer.
                runFrames(clock.engine, pausedFrames);
                clock.engine.setTimeScale(1.0f);
            }
            runFrames(clock.engine, 1);
            ++frames;
        }
        const double elapsed = clock.engine.time().time - start;
        // The small allowance covers rounding from adding up frame times. Together the two checks
        // say that this frame has reached the limit and the one before it had not.
        EXPECT_GE(elapsed, 3.0 - 1e-4);
        EXPECT_LT(elapsed - 1.0 / 30.0, 3.0 - 1e-4) << "not a frame later";
        // The paused frames come on top: the time-out is that much later in real time.
        if (runningFrames < 0)
            runningFrames = frames;
        EXPECT_EQ(frames, runningFrames) << "paused for " << pausedFrames << " frames";
        // Real time runs ahead of game time by the pause alone: 45 frames are 1.5 s.
        EXPECT_NEAR(clock.engine.time().unscaledTime - clock.engine.time().time,
                    pausedFrames / 30.0, 1e-3);
        EXPECT_EQ(clock.stage->gameOverMode, 2);
        EXPECT_FALSE(clock.stage->isInvoking("showTime"));
        EXPECT_EQ(clock.gameOvers, 0) << "reported 0.1 s later";
        // Four frames are about 0.13 s, just past the 0.1 s delay, and the event must have come
        // exactly once.
        runFrames(clock.engine, 4);
        EXPECT_EQ(clock.gameOvers, 1);
    }
}

// The stage scene as the game builds it.
struct StageScene : test::FightRun {
    explicit StageScene(int stage = 1) : FightRun(1, stage) {}
    GameSceneController* stage() { return GameController::Instance(engine).gameSceneController.get(); }
    // Null while there is no countdown controller, so the result has to be tested before use.
    Text* counter() {
        auto* c = engine.findObjectOfType<CounterTextController>(true);
        return c ? c->counter.get() : nullptr;
    }
};

TEST(StageSceneCountdown, ReadsThreeTwoOneFightAndStartsTheFightLater) {
    StageScene run;
    ASSERT_NE(run.stage(), nullptr);
    std::vector<std::pair<std::string, double>> shown;
    double startedAt = -1;
    std::vector<float> enemyXBefore;
    // Gives up after 12 s of frames, so a fight that never starts fails the checks below instead
    // of hanging.
    for (int i = 0; i < 30 * 12 && startedAt < 0; ++i) {
        run.step();
        Text* label = run.counter();
        // Records a text only when it differs from the last one, which keeps the time at which
        // each first appeared.
        if (label && label->isActiveAndEnabled() && (shown.empty() || shown.back().first != label->text))
            shown.emplace_back(label->text, run.seconds());
        if (run.stage()->isGameStarted)
            startedAt = run.seconds();
        else
            for (EnemyAI* e : run.engine.findObjectsOfType<EnemyAI>())
                EXPECT_EQ(e->state(), UNITSTATE::IDLE) << "at " << run.seconds();
    }
    // Stops the test here if a text is missing, since the checks below index all four.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].first, "3");
    EXPECT_EQ(shown[1].first, "2");
    EXPECT_EQ(shown[2].first, "1");
    EXPECT_EQ(shown[3].first, "FIGHT");
    EXPECT_EQ(run.counter()->color, CounterTextController::kFightColor);
    // Steps of 0.8 s, give or take little more than one frame of 0.033 s. With the last step the
    // fight starts about 3.2 s after the "3".
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_NEAR(shown[i].second - shown[i - 1].second, 0.8, 0.04);
    EXPECT_NEAR(startedAt - shown[3].second, 0.8, 0.04);
    EXPECT_FALSE(run.menus()->isOpen("CounterPanel"));
    EXPECT_FALSE(run.menus()->isOpen("Loading"));
}

TEST(StageSceneClock, TimeOutOpensNoScreenAndNoInterstitial) {
    StageScene run;
    while (!run.stage()->isGameStarted)
        run.step();
    // Brings the limit to one second from now, so the rest of the stage's time need not be played.
    run.stage()->totalTime = run.stage()->elapsedTime + 1.0f;
    // Empties the list of ads shown so far, so that the last check sees only those that came after
    // this point.
    run.engine.service<AdStage>().takeShown();
    const std::vector<std::string> before = run.menus()->openMenus();
    // Six seconds: one to run out of time and five in which a late screen or ad would show up.
    run.step(30 * 6);
    EXPECT_TRUE(run.stage()->isGameOver);
    EXPECT_EQ(run.stage()->gameOverMode, 2);
    EXPECT_EQ(run.menus()->openMenus(), before);
    EXPECT_TRUE(run.engine.service<AdStage>().takeShown().empty());
}

} // namespace
} // namespace vexo
