#pragma once
// Runs one stage of the gameplay scene: loading, countdown, clock and the end of play.
// The fight reads `isGameStarted` and adds to `collectablePoints`.
#include <string>

#include "platform/engine/component.h"

namespace vexo {

class MenuManager;

class GameSceneController : public Component {
public:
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
};

} // namespace vexo
