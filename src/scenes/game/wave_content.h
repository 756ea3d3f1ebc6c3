#pragma once
// The authored fight content of resources/content/waves.json: the enemy kinds (health,
// damage, speed, tactic, ...) and one wave set per stage number, for mission 1 and, where
// the file has them, sets of their own for later missions.
#include <map>
#include <string>
#include <vector>

#include "platform/combat/combat_values.h"
#include "platform/combat/damage_object.h"
#include "platform/combat/enemy_wave_system.h"

namespace vexo {

class JsonValue;
class Resources;

// One blow of an enemy kind: how far it reaches in front, how long it shows coming
// (`windUp`) and lasts, what it takes, and whether it knocks down.
struct EnemyAttack {
    std::string name;
    DamageObject::Pose pose = DamageObject::Pose::Punch;
    int damage = 5;
    float reach = 0.8f;
    float windUp = 0.0f;
    float duration = 0.5f;
    bool knockDown = false;
};

struct EnemyKind {
    std::string id;
    std::string name;
    std::string figure;
    int maxHp = 30;
    int damage = 5;
    float speed = 2.0f;
    ENEMYTACTIC tactic = ENEMYTACTIC::ENGAGE;
    float attackInterval = 1.5f;
    float defendChance = 0.0f;
    bool knockDown = false;
    bool boss = false;
    // Given in turn. A kind without "attacks" punches for `damage` and kicks for a third
    // more, the kick knocking down when `knockDown` says so.
    std::vector<EnemyAttack> attacks;
};

struct StageWaves {
    std::vector<EnemyWave> waves;
    int attackers = 2; // enemies that engage at once
};

struct WaveContent {
    std::vector<EnemyKind> kinds;
    std::vector<StageWaves> stages; // mission 1's; entry k-1: stage k
    std::map<int, std::vector<StageWaves>> laterMissions; // by mission number; entry k-1: stage k

    const EnemyKind* kind(const std::string& id) const;
    // The sets that mission `mission` fights: its own, or mission 1's when it has none.
    const std::vector<StageWaves>& stagesOf(int mission) const;
};

// The template an enemy kind is instantiated from.
std::string enemyTemplateName(const std::string& kindId);

// Bad entries are logged with the file and entry and left out; a stage missing from the
// numbering of its mission fights the set before it. An entry's "mission" (1 unless
// given) says whose set it is.
WaveContent parseWaveContent(const JsonValue& root);
WaveContent loadWaveContent(const Resources& resources);

} // namespace vexo
