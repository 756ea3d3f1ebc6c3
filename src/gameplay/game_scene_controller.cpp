/*
 * Takes a stage from loading its environment to the end of play. Waking registers the controller
 * in the GameController and loads the scenery; starting shows the loading menu and sets off two
 * separate timers, one that places the player and one that fills the bar and then opens the
 * countdown panel. The clock runs from `startGame` until one of the end flags stops it. Those
 * flags and `gameOverMode` are the shared state: the mode decides whether a lost game goes
 * straight to its final sequence and whether a retry is accepted.
 */
#include "gameplay/game_scene_controller.h"

#include <algorithm>
#include <cmath>

#include "ads/vexo_ads_manager.h"
#include "core/event_manager.h"
#include "core/game_controller.h"
#include "core/loading_bar.h"
#include "gameplay/enemy_wave_system_manager.h"
#include "gameplay/player_spawn_point.h"
#include "platform/combat/health_system.h"
#include "platform/combat/menu_manager.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"
#include "ui/sound_controller.h"

namespace vexo {

namespace {

// Counted from `start`, not from the end of loading, which runs on its own timer.
constexpr float kSetPlayerDelay = 1.0f;
constexpr float kTickDelay = 0.5f;
constexpr float kTickPeriod = 0.4f;
constexpr float kRetryTickPeriod = 0.2f;
constexpr float kTimeOutDelay = 0.1f;
// Seconds granted after a time-out, on top of the time passed to `retryGame`.
constexpr float kTimeBonusOnRetry = 100.0f;
constexpr const char* kInterstitialScreen = "LevelClear";

GameController& hub(Engine& engine) { return GameController::Instance(engine); }

} // namespace

GameSceneController::GameSceneController() {
    expose("setPlayer", &GameSceneController::setPlayer);
    expose("showTime", &GameSceneController::showTime);
    expose("GameOverAccordingToMode", &GameSceneController::GameOverAccordingToMode);
    expose("startGame", &GameSceneController::startGame);
    expose("GameComplete", &GameSceneController::GameComplete);
    expose("FinalGameOver", &GameSceneController::FinalGameOver);
    field("startTime", startTime);
    field("elapsedTime", elapsedTime);
    field("remainingTime", remainingTime);
    field("totalTime", totalTime);
    field("isGameOver", isGameOver);
    field("isGameStarted", isGameStarted);
    field("isGameCompleted", isGameCompleted);
    field("gameOverMode", gameOverMode);
    field("selectedMission", selectedMission, Access::ReadOnly);
    field("selectedlevel", selectedlevel, Access::ReadOnly);
    field("sceneval", sceneval, Access::ReadOnly);
    field("collectablePoints", collectablePoints);
}

// Stages 1 to 3 are the swamp, 4 and 5 the ninja scene. Beyond that a coin of 1 gives the ninja
// scene and any other value the swamp; earlier stages ignore the coin.
std::string GameSceneController::environmentOf(int stage, int coin) {
    if (stage <= 3)
        return kSwamp;
    if (stage <= 5)
        return kNinja;
    return coin == 1 ? kNinja : kSwamp;
}

// The mission and level are copied once here, so a later change of selection in the GameController
// doesn't affect the running stage. A mission outside 1 to 3 loads no environment and leaves
// `sceneval` as it was.
void GameSceneController::awake() {
    GameController& h = hub(engine());
    h.gameSceneController = Ref<GameSceneController>(this);
    selectedMission = h.SelectedMission;
    selectedlevel = h.SelectedLevel;
    if (selectedMission == 1)
        chooseEnvironment();
    else if (const char* place = missionEnvironment(selectedMission))
        loadEnvironment(place);
}

const char* GameSceneController::missionEnvironment(int mission) {
    switch (mission) {
    case 2: return kHarbour;
    case 3: return kRidge;
    default: return nullptr;
    }
}

// The upper end of the draw is exclusive, so the coin is 1 or 2. The 0 passed for stages up to 5
// is never looked at.
void GameSceneController::chooseEnvironment() {
    // Only the stages beyond 5 draw, and they draw once: the scene is loaded exactly once.
    const int coin = selectedlevel > 5 ? engine().random().range(1, 3) : 0;
    loadEnvironment(environmentOf(selectedlevel, coin));
}

void GameSceneController::loadEnvironment(const std::string& scene) {
    // The name is kept in `sceneval` because `start` looks the loaded scene up by it to make it
    // the active one.
    sceneval = scene;
    if (engine().hasScene(sceneval))
        engine().loadSceneAdditive(sceneval);
    else
        Debug::logWarning("GameSceneController: no environment scene " + sceneval);
}

void GameSceneController::onDestroy() {
    // A newer stage's controller has already taken the slot when scenes overlap.
    GameController* h = GameController::existing(engine());
    if (h && h->gameSceneController.get() == this)
        h->gameSceneController = {};
}

void GameSceneController::start() {
    Engine& e = engine();
    if (MenuManager* menus = e.findObjectOfType<MenuManager>()) {
        uiManager = Ref<MenuManager>(*menus);
        menus->showMenu("Loading", MenuManager::Others::Keep);
    }
    if (SoundController* sound = hub(engine()).soundController.get())
        sound->PlayInGameMusic();
    if (VexoAdsManager* ads = hub(engine()).adsManager.get())
        ads->HideBanner("AdMob");
    if (selectedMission >= 1 && selectedMission <= 3)
        if (Scene* environment = e.sceneByName(sceneval))
            e.setActiveScene(*environment);
    invoke("setPlayer", kSetPlayerDelay);
    startRoutine("Loading", loading());
}

// The fill climbs from 0.2 in steps of 0.07, so it takes twelve steps and ends at about 1.04. With
// waits of 0.06 to 0.3 s each, plus 0.2 s before and 0.4 s after, the countdown panel opens
// roughly 1.3 to 4.2 s after the start. Without a bar only the 0.4 s remain.
Routine GameSceneController::loading() {
    if (LoadingBar* bar = engine().findObjectOfType<LoadingBar>()) {
        // The bar may be destroyed during one of the waits, so it is held by a reference and
        // checked again before each use instead of through the raw pointer.
        const Ref<LoadingBar> ref(*bar);
        float fill = 0.2f;
        bar->setAmount(fill);
        co_await seconds(0.2f);
        while (fill < 1.0f) {
            fill += 0.07f;
            if (ref)
                ref->setAmount(fill);
            co_await seconds(engine().random().range(0.06f, 0.3f));
        }
    }
    co_await seconds(0.4f);
    if (MenuManager* menus = uiManager.get()) {
        menus->closeMenu("Loading");
        menus->showMenu("CounterPanel", MenuManager::Others::Keep);
    }
}

// Without a spawn point or a player object, `playerObj` stays empty and `GetPlayerHealth` reports
// 0.
void GameSceneController::setPlayer() {
    Engine& e = engine();
    if (auto* waves = e.findObjectOfType<EnemyWaveSystemManager>())
        waves->SetWaveSystem();
    if (auto* spawn = e.findObjectOfType<PlayerSpawnPoint>()) {
        spawn->SetPlayerPos();
        if (GameObject* player = spawn->GetPlayerObject())
            playerObj = Ref<GameObject>(*player);
    }
}

// `startTime` is the zero point of the clock: a start at 12 s with a `totalTime` of 300 runs out
// at 312 s. It is set before the started flag, or `update` would measure from an old value.
void GameSceneController::startGame() {
    startTime = static_cast<float>(engine().time().time);
    invokeRepeating("showTime", kTickDelay, kTickPeriod);
    isGameStarted = true;
}

void GameSceneController::update() {
    if (!isGameStarted || isGameOver || isGameCompleted)
        return;
    elapsedTime = static_cast<float>(engine().time().time) - startTime;
    remainingTime = totalTime - elapsedTime;
    if (remainingTime <= 0.0f) {
        // Mode 2 marks a time-out, which `retryGame` later reads to grant the extra time. Setting
        // `isGameOver` makes the next `update` return early, so the game-over call is scheduled
        // only once.
        gameOverMode = 2;
        isGameOver = true;
        invoke("GameOverAccordingToMode", kTimeOutDelay);
        cancelInvoke("showTime");
    }
}

// A result of 0 can also mean that there is no player or no HealthSystem, so it doesn't prove that
// the player has fallen.
int GameSceneController::GetPlayerHealth() {
    GameObject* player = playerObj.get();
    const HealthSystem* health = player ? player->getComponent<HealthSystem>() : nullptr;
    return health ? health->CurrentHp : 0;
}

void GameSceneController::GameComplete() {
    // Stops the clock in `update`, so a win can't turn into a time-out while the winning sequence
    // waits.
    isGameCompleted = true;
    cancelInvoke("showTime");
    startRoutine("Winning", winningSequence());
}

// The three waits add up to 3.1 s between the win and the interstitial.
Routine GameSceneController::winningSequence() {
    co_await seconds(0.5f);
    co_await seconds(0.6f);
    co_await seconds(2.0f);
    if (VexoAdsManager* ads = hub(engine()).adsManager.get())
        ads->showInterstitial(kInterstitialScreen);
}

void GameSceneController::GameOverAccordingToMode() {
    if (EventManager* events = hub(engine()).eventManager.get())
        events->GameOver();
    if (SoundController* sound = hub(engine()).soundController.get())
        sound->PlayGameOver();
    initialGameOver();
    // Modes 3 to 5 go on to the final sequence at once. Modes 1 and 2 stop here, and these are the
    // two that `retryGame` accepts.
    if (gameOverMode >= 3 && gameOverMode <= 5)
        FinalGameOver();
}

void GameSceneController::initialGameOver() {
    cancelInvoke("showTime");
    isGameOver = true;
}

void GameSceneController::FinalGameOver() { startRoutine("GameOverAds", gameOverSequence()); }

// Runs the final sequence whatever `gameOverMode` holds, and doesn't notify the EventManager.
void GameSceneController::GameOver(int) {
    if (SoundController* sound = hub(engine()).soundController.get())
        sound->PlayGameOver();
    cancelInvoke("showTime");
    isGameOver = true;
    FinalGameOver();
}

Routine GameSceneController::gameOverSequence() {
    co_await seconds(2.5f);
    if (VexoAdsManager* ads = hub(engine()).adsManager.get())
        ads->showInterstitial(kInterstitialScreen);
    co_await seconds(1.0f);
}

// Moves `startTime` forward so that `t` seconds don't count as played. After a time-out that alone
// would leave nothing on the clock, hence the bonus: a stage begun at 10 s times out at 310 s; a
// retry at 315 s with `t` = 5 sets the start to 115 s, so 200 s count as elapsed and 100 s remain.
// Any other mode returns with nothing changed.
void GameSceneController::retryGame(float t) {
    if (gameOverMode == 2) {
        isGameOver = false;
        startTime += t + kTimeBonusOnRetry;
    } else if (gameOverMode == 1) {
        isGameOver = false;
        startTime += t;
    } else {
        return;
    }
    // The game-over path cancelled the display tick, so it has to be started again.
    invokeRepeating("showTime", kTickDelay, kRetryTickPeriod);
    if (EventManager* events = hub(engine()).eventManager.get())
        events->GameRetried();
}

// Fractions are cut off, not rounded: 65.9 becomes 65 and reads "01 : 05", and 7.8 reads "00 :
// 07". The minutes get a fixed leading zero, which suits values below ten minutes.
std::string GameSceneController::getTimeString(float t) {
    const long long s = static_cast<long long>(std::floor(t));
    // Appended in turn: GCC 12 sees a false overlap in a literal + std::string.
    if (s < 60)
        return std::string(s > 9 ? " 00 : " : "00 : 0").append(std::to_string(s));
    const long long m = s / 60;
    const long long r = s % 60;
    return std::string("0").append(std::to_string(m)).append(r > 9 ? " : " : " : 0").append(std::to_string(r));
}

void GameSceneController::showTime() {
    // The tick runs a moment past the time-out; the display stops at zero.
    if (Text* label = timeLabel.get())
        label->text = getTimeString(std::max(remainingTime, 0.0f));
}

} // namespace vexo
