/*
 * Picks one wave set by stage number, activates its object and remembers it as the active set.
 */
#include "gameplay/enemy_wave_system_manager.h"

#include <algorithm>

#include "core/game_controller.h"
#include "platform/combat/enemy_wave_system.h"
#include "platform/engine/engine.h"

namespace vexo {

EnemyWaveSystemManager::EnemyWaveSystemManager() {
    field("lvl", lvl);
    field("levelEnemyWaveSystem", levelEnemyWaveSystem);
    expose("SetWaveSystem", &EnemyWaveSystemManager::SetWaveSystem);
}

void EnemyWaveSystemManager::SetWaveSystem() {
    // Without a controller, `lvl` keeps the value it already had.
    if (const GameController* hub = GameController::existing(engine()))
        lvl = hub->SelectedLevel;
    // Must come before the clamp, whose upper bound would otherwise be 0, below its lower bound of
    // 1. With five sets, stage 7 gives index 4 and stage 0 gives index 0.
    if (levelEnemyWaveSystem.empty()) {
        Debug::logWarning("EnemyWaveSystemManager: no wave sets");
        return;
    }
    // Stages beyond the list fight its last set.
    const size_t index = static_cast<size_t>(std::clamp<int>(lvl, 1, static_cast<int>(levelEnemyWaveSystem.size())) - 1);
    EnemyWaveSystem* waves = levelEnemyWaveSystem[index].get();
    if (!waves)
        return;
    m_active = Ref<EnemyWaveSystem>(*waves);
    waves->gameObject().setActive(true);
}

} // namespace vexo
