/*
 * Picks the enemy's next action from its distance class, tactic, cliff check and time since the
 * last attack. In attack range with no cliff spotted it attacks or readies whatever its tactic;
 * otherwise the tactic decides.
 */
#include "gameplay/vexo_enemy_ai.h"

#include "core/game_controller.h"
#include "gameplay/game_scene_controller.h"

namespace vexo {

namespace {

// Without a stage controller (a scene fought on its own) nothing holds the enemies back.
bool stageStarted(Engine& engine) {
    const GameController* hub = GameController::existing(engine);
    const GameSceneController* stage = hub ? hub->gameSceneController.get() : nullptr;
    return !stage || stage->isGameStarted;
}

} // namespace

void VexoEnemyAI::decide() {
    if (!stageStarted(engine()))
        return;
    LookAtTarget();
    const bool inAttackRange = distanceClass() == RANGE::ATTACKRANGE;
    if (!inAttackRange) {
        if (enemyTactic == ENEMYTACTIC::ENGAGE)
            WalkTo(attackRangeDistance, 0.0f);
        else if (enemyTactic == ENEMYTACTIC::KEEPCLOSEDISTANCE)
            WalkTo(closeRangeDistance, rangeMarging);
    } else if (!cliffSpotted()) {
        if (sinceLastAttack() > attackInterval)
            Attack();
        else
            Ready();
        // Leaves before the tactic switch, so an enemy that keeps far still fights in range
        // instead of walking off.
        return;
    } else if (enemyTactic == ENEMYTACTIC::KEEPCLOSEDISTANCE) {
        WalkTo(closeRangeDistance, 0.0f);
    }
    // ENGAGE and KEEPCLOSEDISTANCE were handled above and fall to default; an ENGAGE enemy in
    // range at a cliff just faces its target.
    switch (enemyTactic) {
    case ENEMYTACTIC::KEEPMEDIUMDISTANCE: WalkTo(midRangeDistance, rangeMarging); break;
    case ENEMYTACTIC::KEEPFARDISTANCE: WalkTo(farRangeDistance, rangeMarging); break;
    case ENEMYTACTIC::STANDSTILL: Ready(); break;
    default: break;
    }
}

} // namespace vexo
