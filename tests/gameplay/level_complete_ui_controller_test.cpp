// The level-complete screen: rewards, the unlock, the first showing's progress, Next and Menu.
#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "core/progress_reports.h"
#include "data/vexo_game_data_loader.h"
#include "economy/store_manager.h"
#include "gameplay/game_scene_controller.h"
#include "gameplay/level_complete_ui_controller.h"
#include "gameplay/score_manager.h"
#include "platform/combat/health_system.h"
#include "platform/ui/text.h"
#include "support/recorder.h"

namespace vexo {
namespace {

using test::runFrames;

// Stands in for the retention managers: writes down every report it is given.
class FakeProgress : public Component {
public:
    // All four signals write into this one list, so the order between different kinds of report is
    // kept and a test can compare the whole run as one sequence.
    std::vector<std::string> heard;
    // Each handler puts a short prefix before the number. The progress test relies on the "score "
    // prefix to separate score reports from the steps, so a changed prefix has to be changed there
    // too.
    void awake() override {
        ProgressReports& r = ProgressReports::of(engine());
        const Ref<Object> self(*this);
        r.updateAchievement.connect(self, [this](int t) { heard.push_back("achievement " + std::to_string(t)); });
        r.updateTask.connect(self, [this](int t) { heard.push_back("task " + std::to_string(t)); });
        r.unlockPlatformAchievement.connect(self, [this](int n) { heard.push_back("platform " + std::to_string(n)); });
        r.submitScore.connect(self, [this](int64_t s) { heard.push_back("score " + std::to_string(s)); });
    }
};

// A stage-complete scene built by hand: ledger, score manager, level table, player health and the
// screen with its four labels. The screen is left hidden, so a test chooses between calling one of
// its methods directly and showing it to run the whole sequence.
struct LevelComplete {
    Engine engine;
    StoreManager* ledger = nullptr;
    GameSceneController* stage = nullptr;
    HealthSystem* health = nullptr;
    LevelCompleteUIController* screen = nullptr;
    GameObject* screenObject = nullptr;
    Text* labels[4] = {};

    explicit LevelComplete(int level = 1, bool withReports = false) {
        for (const char* scene : {"Game", "MainMenuNew"})
            engine.registerScene(scene, [](Engine&) {});
        // The selected level is set before any component exists, so whatever reads it at start-up
        // already sees the stage under test.
        GameController::Instance(engine).SelectedLevel = level;
        ledger = &engine.createObject("StoreManager").addComponent<StoreManager>();
        engine.createObject("ScoreManager").addComponent<ScoreManager>();
        auto& table = engine.createObject("Levels").addComponent<VexoGameDataLoaderInspector>();
        table.mission.resize(1);
        // Twenty levels make stage 20 the last one, which the test of Next depends on. All share
        // the same bonus list, so the expected rewards do not vary with the stage.
        table.mission[0].levels.resize(20);
        for (auto& l : table.mission[0].levels)
            l.bonusList = {50, 10, 25};
        if (withReports)
            engine.createObject("Progress").addComponent<FakeProgress>();
        stage = &engine.createObject("Stage").addComponent<GameSceneController>();
        stage->collectablePoints = 35;
        GameObject& player = engine.createObject("Player");
        health = &player.addComponent<HealthSystem>();
        stage->playerObj = Ref<GameObject>(player);
        screenObject = &engine.createObject("LevelComplete");
        // Hidden before the controller is added, because showing the screen pays the rewards. Were
        // it active here, the ledger would no longer start at zero in the tests that call
        // calculateScores themselves.
        screenObject->setActive(false);
        screen = &screenObject->addComponent<LevelCompleteUIController>();
        const char* names[] = {"enemiesPointLbl", "headShotLbl", "healthlbl", "totalPoints"};
        Ref<Text>* fields[] = {&screen->enemiesPointLbl, &screen->headShotLbl, &screen->healthlbl,
                               &screen->totalPoints};
        for (int i = 0; i < 4; ++i) {
            labels[i] = &engine.createObject(names[i], screenObject).addComponent<Text>();
            *fields[i] = Ref<Text>(*labels[i]);
        }
        runFrames(engine, 1);
        // Set after the first frame, so that start-up work in that frame cannot replace it. The
        // health reward in the tests follows from this 40.
        health->CurrentHp = 40;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (Text* t : labels)
            out.push_back(t->text);
        return out;
    }
    // Finds a recorder only when the fixture was built with withReports set.
    FakeProgress* progress() { return engine.findObjectOfType<FakeProgress>(); }
};

TEST(LevelCompleteRewards, LabelsAndTheLedgerGainsTheTotalThenTheBonus) {
    LevelComplete lc;
    lc.screen->calculateScores();
    // With 40 health left the third label is 40 * 3 = 120, and the total is 50 + 35 + 120 = 205.
    EXPECT_EQ(lc.texts(), (std::vector<std::string>{"50", "35", "120", "205"}));
    EXPECT_EQ(lc.ledger->GetTotalCashCount(), 205);
    EXPECT_EQ(lc.ledger->GetTotalXPCount(), 25);
    // The completion bonus is a separate payment of 50 on top of the total: 205 + 50 = 255.
    // Experience was already paid by calculateScores.
    lc.screen->MarkComplete();
    EXPECT_EQ(lc.ledger->GetTotalCashCount(), 255);
}

TEST(LevelCompleteRewards, ShowingTheScreenPaysAndUnlocksTheNextStage) {
    LevelComplete lc;
    // The stored progress has to be in place before the screen is shown, since the unlock happens
    // during setActive; no frame is run before the checks.
    lc.engine.prefs().setString(GameController::kProgressKey, "1_1");
    lc.screenObject->setActive(true);
    EXPECT_EQ(lc.ledger->GetTotalCashCount(), 255);
    EXPECT_EQ(lc.engine.prefs().getString(GameController::kProgressKey, ""), "1_2");
}

TEST(LevelCompleteRewards, NoHealthLeftIsNoHealthBonus) {
    LevelComplete lc;
    // The health part drops to 0 while the other two stay, so the total is 50 + 35 = 85.
    lc.health->CurrentHp = 0;
    lc.screen->calculateScores();
    EXPECT_EQ(lc.texts(), (std::vector<std::string>{"50", "35", "0", "85"}));
}

TEST(LevelCompleteNext, TheLastStagesNextGoesToTheMenu) {
    struct Case {
        int level;
        const char* scene;
    };
    // Stage 20 ends the table and leads to the menu, while stage 7 reloads the game scene. The
    // selected level still goes up by one in both cases, so it reads 21 after the last stage.
    for (const Case& c : {Case{20, "MainMenuNew"}, Case{7, "Game"}}) {
        LevelComplete lc(c.level);
        lc.screen->Next();
        runFrames(lc.engine, 1);
        EXPECT_EQ(lc.engine.activeScene().name(), c.scene) << c.level;
        EXPECT_EQ(GameController::Instance(lc.engine).SelectedLevel, c.level + 1);
    }
}

TEST(LevelCompleteProgress, TheFirstShowingAdvancesTheStagesSteps) {
    struct Case {
        int level;
        std::vector<std::string> heard;
    };
    // Expected reports in their exact order. Stage 1 reports task 9 twice, and stage 7 stands for
    // a stage without a milestone, where task 9 alone is heard.
    const Case cases[] = {
        {1, {"achievement 2", "task 2", "task 9", "task 9"}},
        {3, {"platform 0", "task 9"}},
        {5, {"achievement 7", "task 9"}},
        {6, {"platform 1", "task 9"}},
        {10, {"achievement 8", "platform 2", "task 9"}},
        {7, {"task 9"}},
    };
    for (const Case& c : cases) {
        LevelComplete lc(c.level, true);
        // Shown, hidden and shown again on the same stage: the second showing must add no steps,
        // yet it submits the score once more, hence the count of 2.
        lc.screenObject->setActive(true);
        lc.screenObject->setActive(false);
        lc.screenObject->setActive(true);
        std::vector<std::string> steps;
        int scores = 0;
        // rfind with position 0 matches only at the start of the string, so it is a prefix test.
        // The comma expression gives the push_back branch an int value, as the conditional
        // operator needs.
        for (const std::string& h : lc.progress()->heard)
            h.rfind("score ", 0) == 0 ? ++scores : (steps.push_back(h), 0);
        EXPECT_EQ(steps, c.heard) << "stage " << c.level;
        EXPECT_EQ(scores, 2) << "the score goes up at every showing";
    }
}

TEST(LevelCompleteProgress, WithoutManagersTheStepsAreSkippedAndTheRewardsPaid) {
    // Stage 10 has the most kinds of step to report, an achievement, a platform achievement and a
    // task, so it exercises each of those signals with nobody listening.
    LevelComplete lc(10, false);
    lc.screenObject->setActive(true);
    EXPECT_EQ(lc.ledger->GetTotalCashCount(), 255);
    EXPECT_TRUE(ProgressReports::of(lc.engine).updateAchievement.empty());
}

} // namespace
} // namespace vexo
