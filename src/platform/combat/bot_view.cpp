/*
 * Copies the state of the engine's combat objects into a BotView. readBotView() takes the bounds,
 * then the first living player with its actions, gun and shield, and last the living enemies.
 * unitView() fills the fields that both kinds of unit share; reach is left to the caller, as
 * players and enemies derive it differently.
 */
#include "platform/combat/bot_view.h"

#include "platform/combat/enemy_ai.h"
#include "platform/combat/health_system.h"
#include "platform/combat/loadout_actions.h"
#include "platform/combat/player_combat.h"
#include "platform/combat/player_gun.h"
#include "platform/combat/player_shield.h"
#include "platform/engine/engine.h"

namespace vexo {

namespace {

// The front of an attack's box, measured from the attacker's feet.
float reachOf(const DamageObject& attack) { return attack.collDistance + attack.CollSize * 0.5f; }

BotUnitView unitView(const CombatUnit& unit) {
    BotUnitView v;
    v.key = reinterpret_cast<uintptr_t>(&unit.gameObject());
    v.position = unit.transform().position();
    v.facing = unit.currentDirection;
    v.state = unit.state();
    v.windingUp = unit.isWindingUp();
    v.lying = unit.isLyingDown();
    // Without a HealthSystem the share stays at its default of 1.
    if (const HealthSystem* h = unit.health())
        v.health = h->fraction();
    return v;
}

} // namespace

BotView readBotView(Engine& engine) {
    BotView view;
    view.bounds = PlaneBounds::of(engine);
    PlayerCombat* player = nullptr;
    for (PlayerCombat* p : engine.findObjectsOfType<PlayerCombat>())
        if (!p->isDead()) {
            player = p;
            break;
        }
    // Without a living player the view holds only the bounds; enemies are not listed either.
    if (!player)
        return view;
    view.hasPlayer = true;
    view.player = unitView(*player);
    // Only the first punch of the combo counts; an empty combo keeps the default reach of 1.
    if (!player->PunchCombo.empty())
        view.player.reach = reachOf(player->PunchCombo.front());
    const GameObject& body = player->gameObject();
    const ILoadoutActions* loadout = body.getComponent<ILoadoutActions>();
    for (int a = 0; a < kInputActionCount; ++a) {
        const auto action = static_cast<INPUTACTION>(a);
        // Either the fighter or its loadout may accept an action, but uses come from the loadout
        // alone.
        view.accepts[a] = player->accepts(action) || (loadout && loadout->accepts(action));
        view.usesLeft[a] = loadout ? loadout->usesLeft(action) : 0;
    }
    if (const PlayerGun* gun = body.getComponent<PlayerGun>()) {
        view.gun = {true, gun->range, gun->clipSize, gun->bulletsInClip, gun->totalBullets, gun->isReloading};
    }
    if (const PlayerShield* shield = body.getComponent<PlayerShield>())
        view.shield = shield->fraction();
    for (EnemyAI* enemy : engine.findObjectsOfType<EnemyAI>()) {
        if (enemy->isDead())
            continue;
        BotUnitView v = unitView(*enemy);
        // The longest reach wins: with a range of 1.2 and an attack at distance 1 of size 0.8,
        // reach is 1.4.
        v.reach = enemy->attackRangeDistance;
        for (const DamageObject& attack : enemy->attackList)
            v.reach = std::max(v.reach, reachOf(attack));
        view.enemies.push_back(v);
    }
    return view;
}

} // namespace vexo
