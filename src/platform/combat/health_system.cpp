/*
 * Funnels healing and damage through AddHealth, which bounds the value before it raises the
 * engine-wide event; damage passes the shield first, so only what absorb returns is taken.
 */
#include "platform/combat/health_system.h"

#include <algorithm>

#include "platform/combat/player_shield.h"
#include "platform/engine/engine.h"

namespace vexo {

HealthSystem::HealthSystem() {
    field("MaxHp", MaxHp);
    field("CurrentHp", CurrentHp);
}

void HealthSystem::awake() { CurrentHp = MaxHp; }

void HealthSystem::AddHealth(int amount) {
    // In 64 bits, so a huge amount cannot wrap past the bounds.
    const long long next = static_cast<long long>(CurrentHp) + amount;
    // The inner max keeps the upper bound from falling below 0 for a negative MaxHp, as clamp
    // requires.
    CurrentHp = static_cast<int>(std::clamp<long long>(next, 0, std::max(MaxHp, 0)));
    onHealthChange(engine()).emit(fraction(), gameObject());
}

void HealthSystem::SubstractHealth(int amount) {
    if (auto* shield = gameObject().getComponent<PlayerShield>())
        amount = shield->absorb(amount);
    AddHealth(-amount);
}

HealthSystem::ChangeEvent& HealthSystem::onHealthChange(Engine& engine) {
    return engine.statics<Statics>().onHealthChange;
}

} // namespace vexo
