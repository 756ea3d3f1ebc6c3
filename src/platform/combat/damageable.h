#pragma once
// Anything an attack can hit: units, breakable props. The kit finds it among an object's
// components.
#include "platform/combat/damage_object.h"

namespace vexo {

class GameObject;

class IDamagable {
public:
    virtual ~IDamagable() = default;
    virtual void Hit(const DamageObject& damage) = 0;
};

// The first damageable component of `object`, or nullptr.
IDamagable* damageableOf(const GameObject& object);

} // namespace vexo
