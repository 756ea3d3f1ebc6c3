#pragma once
// Runs one stage of the gameplay scene: loading, countdown, clock and the end of play.
// The fight reads `isGameStarted` and adds to `collectablePoints`.
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace vexo {

class MenuManager;
class Text;

class GameSceneController : public Component {
public:
    static constexpr const char* kSwamp = "Stage_Swamp";
    static constexpr const char* kNinja = "Stage_Ninja";
    static constexpr const char* kHarbour = "Stage_Harbour";
    static constexpr const char* kRidge = "Stage_Ridge";

    float startTime = 0.0f;
    float elapsedTime = 0.0f;
    float remainingTime = 0.0f;
    float totalTime = 300.0f;
    bool isGameOver = false;
    bool isGameStarted = false;
    bool isGameCompleted = false;
    int gameOverMode = 1;
    int selectedMission = 1;
    int selectedlevel = 1;
    std::string sceneval;
    int collectablePoints = 0;
    Ref<MenuManager> uiManager;
    Ref<GameObject> playerObj;
    // The clock display that `showTime` writes the remaining time into; may be empty.
    Ref<Text> timeLabel;

    GameSceneController();
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void setPlayer();
    void startGame();
    int GetPlayerHealth();
    void GameComplete();
    void GameOverAccordingToMode();
    void initialGameOver();
    void FinalGameOver();
    void GameOver(int mode);
    void retryGame(float t);
    std::string getTimeString(float t);
    void showTime();

    // The environment of mission 1's stage `stage`; `coin` is the draw from {1, 2} that
    // stages beyond 5 use.
    static std::string environmentOf(int stage, int coin);
    // The one environment of every stage of missions 2 and 3; nullptr for the others.
    static const char* missionEnvironment(int mission);

private:
    Routine loading();
    Routine winningSequence();
    Routine gameOverSequence();
    void chooseEnvironment();
    void loadEnvironment(const std::string& scene);
};

} // namespace vexo
