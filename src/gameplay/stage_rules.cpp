/*
 * Connects the events of the fight, the player's health and the save-me panel to the stage's own
 * methods. bindStageRules installs the gate and the listeners. Win and death both ask stageInPlay
 * first, so neither counts once the stage is marked over or completed.
 */
#include "gameplay/stage_rules.h"

#include "core/game_controller.h"
#include "gameplay/game_scene_controller.h"
#include "gameplay/retry_ui_controller.h"
#include "platform/combat/enemy_wave_system.h"
#include "platform/combat/fight_gate.h"
#include "platform/combat/health_system.h"
#include "platform/combat/menu_manager.h"
#include "platform/combat/player_combat.h"
#include "ui/sound_controller.h"

namespace vexo {

namespace {

void lastWaveCleared(GameSceneController& stage) {
    if (stageInPlay(stage))
        stage.GameComplete();
}

void healthChanged(GameSceneController& stage, float fraction, GameObject& unit) {
    // A further health event at zero, after the game over is marked, must not play the sound
    // again.
    if (fraction > 0.0f || unit.tag() != "Player" || !stageInPlay(stage))
        return;
    if (SoundController* sound = GameController::Instance(stage.engine()).soundController.get())
        sound->PlayGameOver();
    stage.initialGameOver();
}

void continued(GameSceneController& stage, MenuManager* menus, RetryUIController* saveMe) {
    const float now = static_cast<float>(stage.engine().time().time);
    // What remains after the start and the time already counted: at 100, with startTime 20 and
    // elapsedTime 50, retryGame gets 30.
    stage.retryGame(now - stage.startTime - stage.elapsedTime);
    if (GameObject* player = stage.playerObj.get())
        if (auto* fighter = player->getComponent<PlayerCombat>())
            fighter->Revive();
    if (menus)
        menus->closeMenu("GameOver");
    // Ready for the next death: the panel shows again with the menu.
    if (saveMe)
        saveMe->gameObject().setActive(true);
}

} // namespace

bool stageInPlay(const GameSceneController& stage) {
    return stage.isGameStarted && !stage.isGameOver && !stage.isGameCompleted;
}

void bindStageRules(GameSceneController& stage, RetryUIController& saveMe, MenuManager& menus) {
    Engine& e = stage.engine();
    // The gate tests this ref before it reads the stage, since the gate can outlive it.
    const Ref<GameSceneController> ref(stage);
    // Once the stage is gone (a scene change), nothing of it holds the fight.
    FightGate::of(e).isOpen = [ref] { return !ref || stageInPlay(*ref); };
    // Each listener goes with the stage.
    EnemyWaveSystem::onLevelComplete(e).connect(ref, [&stage] { lastWaveCleared(stage); });
    HealthSystem::onHealthChange(e).connect(
        ref, [&stage](float fraction, GameObject& unit) { healthChanged(stage, fraction, unit); });
    // The menu and panel are fetched through a Ref at the continue, because either may be gone by
    // then; continued skips a null one.
    const Ref<MenuManager> menusRef(menus);
    const Ref<RetryUIController> panel(saveMe);
    saveMe.onContinue.connect(ref, [&stage, menusRef, panel] { continued(stage, menusRef.get(), panel.get()); });
    saveMe.onGiveUp.connect(ref, [&stage] { stage.FinalGameOver(); });
}

} // namespace vexo
