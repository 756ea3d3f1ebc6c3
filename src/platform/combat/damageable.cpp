/*
 * Finds the component through which an object takes hits.
 */
#include "platform/combat/damageable.h"

#include "platform/engine/game_object.h"

namespace vexo {

// Asks by interface, so a CombatUnit matches without being named here.
IDamagable* damageableOf(const GameObject& object) { return object.getComponent<IDamagable>(); }

} // namespace vexo
