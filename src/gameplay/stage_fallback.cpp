/*
 * Sets up a stage in two steps when the hub holds no stage controller: start loads and shows, then
 * setPlayer, called by name after a delay, finishes. Each helper object is looked up when needed,
 * and a missing one skips just its own step.
 */
#include "gameplay/stage_fallback.h"

#include "core/game_controller.h"
#include "gameplay/enemy_wave_system_manager.h"
#include "gameplay/game_scene_controller.h"
#include "gameplay/player_spawn_point.h"
#include "platform/combat/menu_manager.h"
#include "platform/engine/engine.h"

namespace vexo {

StageFallback::StageFallback() { expose("setPlayer", &StageFallback::setPlayer); }

std::string StageFallback::environmentOf(int stage) {
    if (stage <= 3)
        return "Stage_Swamp";
    if (stage <= 5)
        return "Stage_Ninja";
    // Stage 6 is even and gives Stage_Ninja, stage 7 gives Stage_Swamp.
    return stage % 2 == 0 ? "Stage_Ninja" : "Stage_Swamp";
}

void StageFallback::start() {
    const GameController* hub = GameController::existing(engine());
    if (hub && hub->gameSceneController)
        return;
    Engine& e = engine();
    // With no hub the stage counts as 1, so Stage_Swamp is chosen.
    const std::string environment = environmentOf(hub ? hub->SelectedLevel : 1);
    if (e.hasScene(environment))
        e.loadSceneAdditive(environment);
    if (MenuManager* menus = e.findObjectOfType<MenuManager>())
        menus->showMenu("Loading", MenuManager::Others::Keep);
    invoke("setPlayer", setupDelay);
}

void StageFallback::setPlayer() {
    Engine& e = engine();
    if (auto* waves = e.findObjectOfType<EnemyWaveSystemManager>())
        waves->SetWaveSystem();
    if (auto* spawn = e.findObjectOfType<PlayerSpawnPoint>())
        spawn->SetPlayerPos();
    if (MenuManager* menus = e.findObjectOfType<MenuManager>())
        menus->closeMenu("Loading");
}

} // namespace vexo
