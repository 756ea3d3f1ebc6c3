/*
 * Moves the shot a step per frame and tests it against the objects tagged "Enemy". An enemy is hit
 * on the frame the shot enters it; the list kept from the frame before tells entering from staying
 * inside.
 */
#include "gameplay/projectile.h"

#include <algorithm>
#include <cmath>

#include "gameplay/tagged_objects.h"
#include "platform/combat/damageable.h"
#include "platform/engine/engine.h"

namespace vexo {

namespace {
constexpr float kBodyHeight = 1.8f;
}

Projectile::Projectile() {
    field("speed", speed);
    field("direction", direction);
    field("destroyOnHit", destroyOnHit);
}

void Projectile::start() {
    // Fixed here once, so a later change of speed or direction does not alter the flight.
    m_velocity = {speed * static_cast<float>(static_cast<int>(direction)), 0.0f, 0.0f};
    if (!EffectOnSpawn.empty())
        if (GameObject* effect = engine().instantiate(EffectOnSpawn))
            effect->transform().setPosition(transform().position());
    engine().destroy(gameObject(), lifetime);
}

void Projectile::update() {
    const float dt = engine().time().deltaTime;
    const Vec3 p = transform().position() + m_velocity * dt;
    transform().setPosition(p);
    std::vector<Ref<GameObject>> inside;
    for (GameObject* enemy : objectsTagged(engine(), "Enemy")) {
        const Vec3 e = enemy->transform().position();
        // With radius 0.4 and an enemy at height 0, the shot touches from -0.4 up to 1.8.
        const bool touching = std::fabs(e.x - p.x) < radius && std::fabs(e.z - p.z) < radius && p.y >= e.y - radius &&
                              p.y <= e.y + kBodyHeight;
        if (!touching)
            continue;
        // Listed before the entry test, so an enemy still inside next frame is not hit again,
        // while one left and re-entered is.
        inside.emplace_back(*enemy);
        const bool entered = std::none_of(m_inside.begin(), m_inside.end(),
                                          [enemy](const Ref<GameObject>& r) { return r.get() == enemy; });
        IDamagable* target = damageableOf(*enemy);
        if (!entered || !target)
            continue;
        target->Hit(damage);
        if (destroyOnHit) {
            engine().destroy(gameObject());
            return;
        }
    }
    m_inside = std::move(inside);
}

} // namespace vexo
