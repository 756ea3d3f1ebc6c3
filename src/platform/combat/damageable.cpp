/*
 * Finds what an attack can hit by scanning an object's components in order, skipping dead ones.
 */
#include "platform/combat/damageable.h"

#include "platform/engine/game_object.h"

namespace vexo {

IDamagable* damageableOf(const GameObject& object) {
    for (const auto& c : object.components())
        if (c->isAlive())
            if (auto* d = dynamic_cast<IDamagable*>(c.get()))
                return d;
    return nullptr;
}

} // namespace vexo
