#pragma once
// A shot: flies along x at `speed` in its direction and hits the units tagged `targetTag`
// that it enters, until it has flown `range` or lived `lifetime` seconds.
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
    // Made where the shot ends, whether it hit or flew its range out; "" for none.
    std::string EffectOnEnd;
    Vec3 endEffectOffset; // from where the shot ends: an explosion stands on the ground
    DamageObject damage;
    float lifetime = 4.0f;     // seconds before it is gone unspent
    float range = 1000.0f;     // distance along x before it is gone unspent
    float radius = 0.4f;       // its trigger on the plane
    std::string targetTag = "Enemy";

    Projectile();
    void start() override;
    void update() override;

    void SetDamage(const DamageObject& record) { damage = record; }
    Vec3 velocity() const { return m_velocity; }

private:
    void end();

    Vec3 m_velocity;
    float m_flown = 0.0f;
    std::vector<Ref<GameObject>> m_inside; // units it is passing through
};

// Where the player's projectiles are made.
class ProjectileSpawnPos : public Component {};

} // namespace vexo
