/*
 * Keeps the stage's reward totals and the points earned per kind of kill, and registers itself
 * with the hub as the score manager. calculateScores reads the rewards from the data table for the
 * selected mission and level. SetScoresAccordingToLevel picks the points per kill and zeroes the
 * earned counters, so it belongs before the SetScores calls that add to them.
 */
#include "gameplay/score_manager.h"

#include "core/game_controller.h"
#include "core/single_instance.h"
#include "data/vexo_game_data_loader.h"

namespace vexo {

namespace {

// Points per kill for a range of stages; lastStage is inclusive. Rows must stay in ascending order
// because the first match wins: stage 6 fails the row ending at 5 and takes the one ending at 9.
struct KillPoints {
    int lastStage;
    int enemy, tank, heli, destruction;
};

// By stage number; stages beyond the last row keep whatever they held.
constexpr KillPoints kKillPoints[] = {
    {5, 30, 60, 60, 30},
    {9, 40, 80, 100, 40},
    {12, 60, 90, 110, 40},
};
constexpr int kEnemyPointsPerMission = 14;

} // namespace

ScoreManager::ScoreManager() {
    // Each pair joins a field name to a pointer to its member, so one loop registers them all.
    for (auto [name, member] : {std::pair{"totalScore", &totalScore}, {"totalCoinsEarned", &totalCoinsEarned},
                                {"totalCashEarned", &totalCashEarned}, {"totalXP", &totalXP},
                                {"enemyPoints", &enemyPoints}, {"tankPoints", &tankPoints},
                                {"heliPoints", &heliPoints}, {"destructionPoints", &destructionPoints}})
        field(name, *member);
}

bool ScoreManager::isCreated(Engine& engine) { return vexo::isCreated<ScoreManager>(engine); }

void ScoreManager::awake() { claimSingleInstance(*this, GameController::Instance(engine()).scoreManager); }

void ScoreManager::calculateScores() {
    totalScore = 0;
    totalCoinsEarned = 0;
    GameController& hub = GameController::Instance(engine());
    const VexoGameDataLoaderInspector* table = hub.vexoGameDataLoader.get();
    if (!table)
        return;
    const MissionsFromInspector* mission = table->GetMissionWithIndex(hub.SelectedMission);
    const LevelFromInspector* level = mission ? mission->GetLevelFromInspector(hub.SelectedLevel) : nullptr;
    if (!level)
        return;
    // A stage authored with fewer than three entries pays what it lists and nothing else.
    const auto& bonus = level->bonusList;
    // The list is read by position: cash, coins, XP. An entry of 200, 5, 40 fills all three, while
    // a lone 200 gives 200, 0 and 0.
    totalCashEarned = bonus.size() > 0 ? bonus[0] : 0;
    totalCoinsEarned = bonus.size() > 1 ? bonus[1] : 0;
    totalXP = bonus.size() > 2 ? bonus[2] : 0;
}

void ScoreManager::SetScoresAccordingToLevel() {
    enemyPtsEarned = tankPtsEarned = heliPtsEarned = destructionPtsEarned = 0;
    totalScore = 0;
    totalCoinsEarned = 0;
    const GameController& hub = GameController::Instance(engine());
    const int stage = hub.SelectedLevel;
    if (stage >= 1)
        for (const KillPoints& row : kKillPoints)
            if (stage <= row.lastStage) {
                enemyPoints = row.enemy;
                tankPoints = row.tank;
                heliPoints = row.heli;
                destructionPoints = row.destruction;
                break;
            }
    // Only enemy points grow with the mission, and mission 1 adds nothing. Stage 7 of mission 2
    // gives 40 + 14 * 1 = 54.
    enemyPoints += kEnemyPointsPerMission * (hub.SelectedMission - 1);
}

void ScoreManager::SetScores(int enemyType) {
    totalScore = 0;
    // Adds the current value of one kill to the counter of its kind; types other than 0, 1 and 2
    // earn nothing here.
    switch (enemyType) {
    case 0: enemyPtsEarned += enemyPoints; break;
    case 1: tankPtsEarned += tankPoints; break;
    case 2: heliPtsEarned += heliPoints; break;
    default: break;
    }
}

// Reads the saved preference, not the totals held above, and gives 0 when nothing has been stored.
int ScoreManager::getPlayerScore() const { return engine().prefs().getInt(kPlayerScoreKey, 0); }

} // namespace vexo
