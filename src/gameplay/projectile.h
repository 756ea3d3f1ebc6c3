#pragma once
// A shot of the player: flies along x at `speed` in its direction and hits the enemies it
// enters.
#include <string>
#include <vector>

#include "platform/combat/combat_values.h"
#include "platform/combat/damage_object.h"
#include "platform/engine/component.h"
#include "platform/base/math.h"

namespace vexo {

class Projectile : public Component {
public:
    float speed = 10.0f;
    DIRECTION direction = DIRECTION::Left;
    bool destroyOnHit = false;
    std::string EffectOnSpawn; // template; "" for none
    DamageObject damage;
    float lifetime = 4.0f;     // seconds before it is gone unspent
    float radius = 0.4f;       // its trigger on the plane

    Projectile();
    void start() override;
    void update() override;

    void SetDamage(const DamageObject& record) { damage = record; }
    Vec3 velocity() const { return m_velocity; }

private:
    Vec3 m_velocity;
    std::vector<Ref<GameObject>> m_inside; // enemies it is passing through
};

// Where the player's projectiles are made.
class ProjectileSpawnPos : public Component {};

} // namespace vexo
