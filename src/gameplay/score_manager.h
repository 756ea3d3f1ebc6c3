#pragma once
// What a won stage is worth: the cash, coin and experience bonus of the current stage
// from the level table, and the kill points of the stage by kind.
#include <cstdint>

#include "platform/engine/engine.h"

namespace vexo {

class ScoreManager : public Component {
public:
    static constexpr const char* kPlayerScoreKey = "PlayerScore";

    int totalScore = 0;
    int totalCoinsEarned = 0;
    int totalCashEarned = 0;
    int totalXP = 0;
    int enemyPoints = 50;
    int tankPoints = 150;
    int heliPoints = 150;
    int destructionPoints = 30;
    int enemyPtsEarned = 0;
    int tankPtsEarned = 0;
    int heliPtsEarned = 0;
    int destructionPtsEarned = 0;

    ScoreManager();
    static bool isCreated(Engine& engine);
    void awake() override;

    void calculateScores();
    void SetScoresAccordingToLevel();
    void SetScores(int enemyType);
    int getTotalScore() const { return totalScore; }
    int getTotalCoinsEarned() const { return totalCoinsEarned; }
    int getTotalXp() const { return totalXP; }
    int getPlayerScore() const;
    void resetAllScore() {}
};

} // namespace vexo
