#pragma once
// One wave set per stage number; switches on the set of the current stage.
#include <vector>

#include "platform/combat/enemy_wave_system.h"
#include "platform/engine/component.h"

namespace vexo {


class EnemyWaveSystemManager : public Component {
public:
    std::vector<Ref<EnemyWaveSystem>> levelEnemyWaveSystem; // entry k-1: stage k
    int lvl = 1;

    EnemyWaveSystemManager();
    void SetWaveSystem();
    // The set switched on by SetWaveSystem, or nullptr.
    EnemyWaveSystem* activeWaveSystem() const { return m_active.get(); }

private:
    Ref<EnemyWaveSystem> m_active;
};

} // namespace vexo
