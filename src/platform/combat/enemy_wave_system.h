#pragma once
// The enemy waves of one stage, as a scene object that starts switched off. Switched on,
// it spawns its first wave; each cleared wave spawns the next. While a wave runs, the
// units and the camera are held inside its trigger area. When the last wave is cleared it
// runs a short slow motion and a fade and opens the menu "LevelComplete". A stage in which
// no enemy ever came (no waves, or none whose enemies could be made) is never won: it says
// so in the log and waits for the player to leave it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/base/math.h"
#include "platform/base/signal.h"

namespace vexo {

class EnemyAI;

struct EnemySpawn {
    std::string enemyTemplate; // a registered template with an EnemyAI
    Vec3 position;
};

struct EnemyWave {
    std::vector<EnemySpawn> enemies;
    float areaMinX = 0.0f; // the trigger area: where the fight of this wave happens
    float areaMaxX = 16.0f;
};

// The object name of a wave's enemy: its display name without blanks or punctuation, the
// wave and its place in the wave, from 1 ("SwampThug_1_2"), so that each fighter of a stage
// has a name of its own that a script can give as a path.
std::string unitObjectName(std::string_view displayName, int wave, int place);

class EnemyWaveSystem : public Component {
public:
    std::vector<EnemyWave> EnemyWaves;
    // How many enemies engage the player at once: the nearest ones; the others keep
    // their waiting tactic until one of these falls.
    int maxAttackers = 2;
    float slowMotionScale = 0.3f;
    float slowMotionDuration = 1.2f; // real seconds
    float fadeDuration = 0.5f;

    EnemyWaveSystem();
    void onEnable() override;
    void update() override;

    int currentWave() const { return m_current; } // -1 before the first
    int enemiesAlive() const;
    bool allWavesCleared() const { return m_finished; }

    // Raised once, when the last wave is cleared (before the slow motion).
    static Signal<>& onLevelComplete(Engine& engine);

private:
    struct Statics {
        Signal<> onLevelComplete;
    };
    void startWave(int index);
    void assignTactics();
    // Opening: the wave's area and the player; later, closing behind the player.
    void holdAroundPlayer(bool opening);
    Routine finish();

    int m_current = -1;
    bool m_finished = false;
    int m_spawned = 0; // enemies made for this stage so far
    bool m_toldNothingToFight = false;
    std::vector<Ref<GameObject>> m_alive;
    double m_nextTactics = 0.0;
    struct Ranked {
        float distance;
        size_t place; // in the wave
        EnemyAI* enemy;
    };
    std::vector<Ranked> m_byDistance;
};

} // namespace vexo
