#include "platform/combat/enemy_wave_system.h"

#include <algorithm>
#include <cctype>

#include "platform/combat/combat_effects.h"
#include "platform/combat/enemy_ai.h"
#include "platform/combat/fight_gate.h"
#include "platform/combat/plane_bounds.h"
#include "platform/combat/player_combat.h"
#include "platform/combat/ui_fader.h"
#include "platform/engine/engine.h"

namespace vexo {

namespace {
constexpr double kTacticsPeriod = 0.5;
// How far the held area reaches past a player outside it: the body's half width.
constexpr float kRoomBehind = 0.35f;
} // namespace

EnemyWaveSystem::EnemyWaveSystem() {
    field("currentWave", [this] { return m_current; });
    field("enemiesAlive", [this] { return enemiesAlive(); });
    field("waveCount", [this] { return static_cast<int>(EnemyWaves.size()); });
}

std::string unitObjectName(std::string_view displayName, int wave, int place) {
    std::string name;
    for (const char c : displayName)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    if (name.empty())
        name = "Enemy";
    return name + "_" + std::to_string(wave) + "_" + std::to_string(place);
}

Signal<>& EnemyWaveSystem::onLevelComplete(Engine& engine) { return engine.statics<Statics>().onLevelComplete; }

// An object without an EnemyAI counts as alive for as long as it exists.
int EnemyWaveSystem::enemiesAlive() const {
    int alive = 0;
    for (const Ref<GameObject>& o : m_alive)
        if (o) {
            auto* enemy = o->getComponent<EnemyAI>();
            if (!enemy || !enemy->isDead())
                ++alive;
        }
    return alive;
}

// The check on m_current keeps a later re-enable from restarting the waves.
void EnemyWaveSystem::onEnable() {
    if (m_current < 0 && !m_finished)
        startWave(0);
}

void EnemyWaveSystem::startWave(int index) {
    m_current = index;
    if (index >= static_cast<int>(EnemyWaves.size()))
        return;
    const EnemyWave& wave = EnemyWaves[static_cast<size_t>(index)];
    PlaneBounds& bounds = PlaneBounds::of(engine());
    bounds.minX = wave.areaMinX;
    bounds.maxX = wave.areaMaxX;
    holdAroundPlayer(true);
    m_alive.clear();
    for (const EnemySpawn& spawn : wave.enemies) {
        GameObject* enemy = engine().instantiate(spawn.enemyTemplate);
        if (!enemy)
            continue;
        enemy->transform().setPosition(spawn.position);
        if (const auto* ai = enemy->getComponent<EnemyAI>())
            enemy->setName(unitObjectName(ai->enemyName, index + 1, static_cast<int>(m_alive.size()) + 1));
        m_alive.emplace_back(*enemy);
        ++m_spawned;
    }
    Debug::log("EnemyWaveSystem: wave " + std::to_string(index + 1) + " of " + std::to_string(EnemyWaves.size()) +
               " with " + std::to_string(m_alive.size()) + " enemies");
}

void EnemyWaveSystem::holdAroundPlayer(bool opening) {
    if (m_current < 0 || m_current >= static_cast<int>(EnemyWaves.size()))
        return;
    const PlayerCombat* player = engine().findObjectOfType<PlayerCombat>();
    if (!player || player->isDead())
        return;
    // A player still outside the new area (behind it, after the last wave) is not put
    // into it: the area reaches back to the player and closes behind as the player walks
    // in, so the new enemies can come to meet the player on the way.
    const EnemyWave& wave = EnemyWaves[static_cast<size_t>(m_current)];
    const float x = player->transform().position().x;
    PlaneBounds& bounds = PlaneBounds::of(engine());
    if (opening) {
        bounds.minX = std::min(wave.areaMinX, x - kRoomBehind);
        bounds.maxX = std::max(wave.areaMaxX, x + kRoomBehind);
    } else {
        bounds.minX = std::min(wave.areaMinX, std::max(bounds.minX, x - kRoomBehind));
        bounds.maxX = std::max(wave.areaMaxX, std::min(bounds.maxX, x + kRoomBehind));
    }
}

void EnemyWaveSystem::assignTactics() {
    // Level distances keep the wave's order (a sort by distance, then place, needs no
    // buffer as a stable sort does, and the list's room is kept from call to call).
    auto& byDistance = m_byDistance;
    byDistance.clear();
    for (const Ref<GameObject>& o : m_alive)
        if (o)
            if (auto* enemy = o->getComponent<EnemyAI>(); enemy && !enemy->isDead())
                byDistance.push_back({enemy->distanceToTarget(), byDistance.size(), enemy});
    std::sort(byDistance.begin(), byDistance.end(), [](const Ranked& a, const Ranked& b) {
        return a.distance < b.distance || (a.distance == b.distance && a.place < b.place);
    });
    int engaged = 0;
    for (auto& [distance, place, enemy] : byDistance) {
        const bool turn = enemy->alwaysEngage || engaged < maxAttackers;
        enemy->enemyTactic = turn ? ENEMYTACTIC::ENGAGE : enemy->waitingTactic;
        engaged += turn && !enemy->alwaysEngage ? 1 : 0;
    }
}

void EnemyWaveSystem::update() {
    // A stage lost on the clock is not won by the last blow of an attack under way.
    if (!FightGate::open(engine()))
        return;
    holdAroundPlayer(false);
    if (!m_finished && m_current >= 0 && engine().time().time >= m_nextTactics) {
        m_nextTactics = engine().time().time + kTacticsPeriod;
        assignTactics();
    }
    if (m_finished || m_current < 0 || enemiesAlive() > 0)
        return;
    if (m_current + 1 < static_cast<int>(EnemyWaves.size())) {
        startWave(m_current + 1);
        return;
    }
    if (m_spawned == 0) {
        if (!m_toldNothingToFight)
            Debug::logError("EnemyWaveSystem: " + gameObject().name() + " has " +
                            std::to_string(EnemyWaves.size()) +
                            " waves and no enemy could be made for them; the stage is not won without a fight");
        m_toldNothingToFight = true;
        return;
    }
    m_finished = true;
    onLevelComplete(engine()).emit();
    startRoutine("LevelComplete", finish());
}

Routine EnemyWaveSystem::finish() {
    Engine& e = engine();
    CombatEffects::slowMotion(e, slowMotionScale, slowMotionDuration);
    // Waits in real time, because game time is slowed here.
    co_await secondsRealtime(slowMotionDuration);
    startRoutine("LevelCompleteFade", fadeIntoMenu(e, "LevelComplete", fadeDuration));
}

} // namespace vexo
