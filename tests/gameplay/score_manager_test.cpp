// Scoring: kill points by stage and mission, the stage rewards from the level table.
#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "data/vexo_game_data_loader.h"
#include "gameplay/score_manager.h"
#include "support/recorder.h"

namespace vexo {
namespace {

// Drives ScoreManager from outside: a test builds an Engine, adds the component to an object,
// calls it and reads its public fields. The selected mission and stage sit in the engine's
// GameController, so a test sets them there before asking for points or rewards. The reward tests
// share a fixture that fills the level table before the first frame runs. The defaulted equality
// lets four point values be compared in one expectation.
struct Points {
    int enemy, tank, heli, destruction;
    bool operator==(const Points&) const = default;
};
Points pointsOf(const ScoreManager& s) { return {s.enemyPoints, s.tankPoints, s.heliPoints, s.destructionPoints}; }

TEST(ScoreManagerPoints, ByStageAndMission) {
    struct Case {
        // The calls run in order on one component and the points are compared after the last, so
        // the second case shows stage 13 of mission 3 replacing what stage 2 had set.
        std::vector<std::pair<int, int>> calls; // mission, stage
        Points expected;
    };
    const Case cases[] = {
        {{{2, 7}}, {54, 80, 100, 40}},
        {{{3, 2}, {3, 13}}, {86, 60, 60, 30}},
        {{{1, 1}}, {30, 60, 60, 30}},
        {{{1, 12}}, {60, 90, 110, 40}},
        {{{1, 13}}, {50, 150, 150, 30}},
    };
    for (const Case& c : cases) {
        Engine engine;
        auto& score = engine.createObject("ScoreManager").addComponent<ScoreManager>();
        for (auto [mission, stage] : c.calls) {
            GameController::Instance(engine).SelectedMission = mission;
            GameController::Instance(engine).SelectedLevel = stage;
            score.SetScoresAccordingToLevel();
        }
        EXPECT_EQ(pointsOf(score), c.expected) << c.calls.back().first << "/" << c.calls.back().second;
    }
}

TEST(ScoreManagerPoints, KillsAddTheirKindsPoints) {
    Engine engine;
    auto& score = engine.createObject("ScoreManager").addComponent<ScoreManager>();
    // Two kills of type 0 earn 100, so 50 each; types 1 and 2 earn 150 with one kill apiece. Type
    // 7 adds to none of the three sums.
    for (int type : {0, 0, 1, 2, 7})
        score.SetScores(type);
    EXPECT_EQ(score.enemyPtsEarned, 100);
    EXPECT_EQ(score.tankPtsEarned, 150);
    EXPECT_EQ(score.heliPtsEarned, 150);
    EXPECT_EQ(score.totalScore, 0);
}

struct Rewards : ::testing::Test {
    Engine engine;
    ScoreManager* score = nullptr;
    void SetUp() override {
        auto& table = engine.createObject("Levels").addComponent<VexoGameDataLoaderInspector>();
        table.mission.resize(1);
        table.mission[0].levels.resize(2);
        // The list is read by position: 50 cash, 10 coins, 25 experience.
        table.mission[0].levels[0].bonusList = {50, 10, 25};
        table.mission[0].levels[1].bonusList = {70};
        score = &engine.createObject("ScoreManager").addComponent<ScoreManager>();
        test::runFrames(engine, 1);
    }
};

TEST_F(Rewards, AStageListsCashCoinsAndExperience) {
    score->calculateScores();
    EXPECT_EQ(score->totalCashEarned, 50);
    EXPECT_EQ(score->getTotalCoinsEarned(), 10);
    EXPECT_EQ(score->getTotalXp(), 25);
}

TEST_F(Rewards, AShortListPaysOnlyWhatItLists) {
    // Stages count from 1, so 2 picks levels[1], which lists cash alone.
    GameController::Instance(engine).SelectedLevel = 2;
    score->calculateScores();
    EXPECT_EQ(score->totalCashEarned, 70);
    EXPECT_EQ(score->totalCoinsEarned, 0);
    EXPECT_EQ(score->totalXP, 0);
}

TEST_F(Rewards, AMissingStageKeepsCashAndExperienceAndClearsCoins) {
    score->calculateScores();
    // The table has two stages, so 9 finds none: 50 cash and 25 experience remain from the first
    // call, while the coins drop from 10 to 0.
    GameController::Instance(engine).SelectedLevel = 9;
    score->calculateScores();
    EXPECT_EQ(score->totalCashEarned, 50);
    EXPECT_EQ(score->totalXP, 25);
    EXPECT_EQ(score->totalCoinsEarned, 0);
}

TEST(ScoreManagerInstance, ALaterCopyRemovesItself) {
    Engine engine;
    auto& first = engine.createObject("A").addComponent<ScoreManager>();
    engine.createObject("B").addComponent<ScoreManager>();
    test::runFrames(engine, 1);
    EXPECT_EQ(GameController::Instance(engine).scoreManager.get(), &first);
    EXPECT_EQ(engine.findObjectsOfType<ScoreManager>().size(), 1u);
    engine.prefs().setInt("PlayerScore", 12);
    EXPECT_EQ(first.getPlayerScore(), 12);
}

} // namespace
} // namespace vexo
