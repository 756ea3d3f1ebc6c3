/*
 * Moves a shot along x and hits units as they come within its radius. Each update steps the
 * position, gathers the living targets it touches, and hits only those it was not touching the
 * update before, so a shot that flies on through a unit hurts it once per passage.
 */
#include "platform/combat/projectile.h"

#include <algorithm>
#include <cmath>

#include "platform/combat/combat_unit.h"
#include "platform/combat/unit_plane.h"
#include "platform/engine/engine.h"

namespace vexo {

namespace {
constexpr float kBodyHeight = 1.8f;
}

Projectile::Projectile() {
    field("speed", speed);
    field("direction", direction);
    field("destroyOnHit", destroyOnHit);
    field("range", range);
}

void Projectile::start() {
    // The direction's numeric value gives the sign. Later changes to speed or direction do not
    // reach the velocity.
    m_velocity = {speed * static_cast<float>(static_cast<int>(direction)), 0.0f, 0.0f};
    if (!EffectOnSpawn.empty())
        if (GameObject* effect = engine().instantiate(EffectOnSpawn))
            effect->transform().setPosition(transform().position());
    // Running out of lifetime bypasses end(), so no end effect is made.
    engine().destroy(gameObject(), lifetime);
}

void Projectile::end() {
    if (!EffectOnEnd.empty())
        if (GameObject* effect = engine().instantiate(EffectOnEnd))
            effect->transform().setPosition(transform().position() + endEffectOffset);
    engine().destroy(gameObject());
}

void Projectile::update() {
    const float dt = engine().time().deltaTime;
    const Vec3 p = transform().position() + m_velocity * dt;
    transform().setPosition(p);
    m_flown += std::fabs(m_velocity.x) * dt;
    std::vector<Ref<GameObject>> inside;
    std::vector<Ref<CombatUnit>> entered;
    UnitPlane::of(engine()).anyNear(p.x, radius, [&](const UnitPlane::Entry& entry) {
        CombatUnit* unit = entry.unit;
        GameObject& o = unit->gameObject();
        if (o.tag() != targetTag || unit->isDead())
            return false;
        const Vec3 e = o.transform().position();
        // With radius 0.4 and a unit at y 0, the shot touches from y -0.4 up to 1.8.
        const bool touching = std::fabs(e.x - p.x) < radius && std::fabs(e.z - p.z) < radius && p.y >= e.y - radius &&
                              p.y <= e.y + kBodyHeight;
        if (!touching)
            return false;
        inside.emplace_back(o);
        if (std::none_of(m_inside.begin(), m_inside.end(), [&o](const Ref<GameObject>& r) { return r.get() == &o; }))
            entered.emplace_back(*unit);
        return false;
    });
    m_inside = std::move(inside);
    // Hits land after the search: a hit may destroy or spawn objects.
    for (const Ref<CombatUnit>& unit : entered) {
        // An earlier hit of this loop may have destroyed the unit.
        if (!unit)
            continue;
        unit->Hit(damage);
        if (destroyOnHit) {
            end();
            // Going on would hit further units and could reach end() again below.
            return;
        }
    }
    if (m_flown >= range)
        end();
}

} // namespace vexo
