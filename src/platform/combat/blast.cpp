/*
 * Counts down a delay, moving a thrown object along its arc, then strikes a box of units and
 * destroys its own object. start() fixes the landing point, update() adds up time and calls
 * detonate() when it is due, and detonate() strikes through hitArea(). A direct call to detonate()
 * ends the wait early; m_detonated lets only the first call strike.
 */
#include "platform/combat/blast.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/combat/combat_effects.h"
#include "platform/combat/combat_unit.h"
#include "platform/combat/unit_plane.h"
#include "platform/engine/engine.h"

namespace vexo {

int hitArea(Engine& engine, Vec3 centre, float halfWidth, float halfDepth, const std::string& tag,
            const DamageObject& damage) {
    std::vector<Ref<CombatUnit>> targets;
    UnitPlane::of(engine).anyNear(centre.x, halfWidth, [&](const UnitPlane::Entry& entry) {
        CombatUnit* unit = entry.unit;
        if (unit->gameObject().tag() != tag || unit->isDead())
            return false;
        const Vec3 p = unit->transform().position();
        if (std::fabs(p.x - centre.x) <= halfWidth && std::fabs(p.z - centre.z) <= halfDepth)
            targets.emplace_back(*unit);
        return false;
    });
    // Hits land after the search: a hit may destroy or spawn objects.
    int hits = 0;
    // A Ref emptied by an earlier hit is skipped and not counted.
    for (const Ref<CombatUnit>& unit : targets)
        if (unit) {
            unit->Hit(damage);
            ++hits;
        }
    return hits;
}

Blast::Blast() {
    field("delay", delay);
    field("halfWidth", halfWidth);
    field("detonated", m_detonated, Access::ReadOnly);
}

void Blast::start() {
    // Read before the move to thrownFrom, or the blast would land where it was thrown.
    m_target = transform().position();
    m_started = true;
    if (thrown)
        transform().setPosition(thrownFrom);
}

void Blast::update() {
    if (m_detonated)
        return;
    m_elapsed += engine().time().deltaTime;
    if (thrown) {
        const float t = delay > 0.0f ? clamp01(m_elapsed / delay) : 1.0f;
        Vec3 p = thrownFrom + (m_target - thrownFrom) * t;
        // 4t(1 - t) is 0 at both ends and 1 halfway: an arcHeight of 1.5 adds 1.125 at t = 0.25.
        p.y += arcHeight * 4.0f * t * (1.0f - t);
        transform().setPosition(p);
    }
    if (m_elapsed >= delay)
        detonate();
}

int Blast::detonate() {
    if (m_detonated)
        return 0;
    // Set before the hits, so a detonate() call made during one returns 0.
    m_detonated = true;
    Engine& e = engine();
    // Before start() has run, m_target is unset and the current position serves.
    if (!m_started)
        m_target = transform().position();
    transform().setPosition(m_target);
    const int hits = hitArea(e, m_target, halfWidth, halfDepth, targetTag, damage);
    const int count = std::max(1, explosionCount);
    for (int i = 0; i < count && !explosionTemplate.empty(); ++i) {
        // Three explosions get shares 0, 0.5 and 1, so with halfWidth 1.5 they sit at -1.275, 0
        // and 1.275 from the target.
        const float share = count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1);
        if (GameObject* boom = e.instantiate(explosionTemplate))
            boom->transform().setPosition(m_target + Vec3{(share * 2.0f - 1.0f) * halfWidth * (count == 1 ? 0.0f : 0.85f), 0.0f, -0.02f});
    }
    CombatEffects::sound(e, blastSFX, m_target);
    e.destroy(gameObject());
    return hits;
}

} // namespace vexo
