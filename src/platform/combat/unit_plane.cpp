#include "platform/combat/unit_plane.h"

#include "platform/combat/enemy_ai.h"

namespace vexo {

void UnitPlane::gather() {
    const auto units = m_engine.registeredOfType<CombatUnit>();
    m_version = units.version();
    m_entries.clear();
    ComponentTypes& types = m_engine.componentTypes();
    for (auto it = units.begin(); it != units.end(); ++it) {
        CombatUnit& unit = *it;
        const Vec3 p = unit.transform().position();
        m_entries.push_back({p.x, p.z, &unit, types.cast<EnemyAI>(it.component()), unit.wakeOrder(), nullptr, nullptr});
        unit.transform().setMoveListener(&unit);
    }
    std::sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) { return a.x < b.x; });
    m_spots.clear();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        m_entries[i].unit->m_planeIndex = static_cast<int>(i);
        m_spots.push_back({m_entries[i].x, m_entries[i].z});
    }
    keepVitals();
}

void UnitPlane::keepVitals() {
    // Only what is awake on an active object is listed, and only a listed component moves
    // its registry's version on when it goes: the others are asked through the unit.
    m_vitalsVersion = m_healthVersion + m_statesVersion;
    for (Entry& e : m_entries) {
        HealthSystem* health = e.unit->health();
        UnitState* state = e.unit->unitState();
        const bool kept = health && state && health->isAwakeAndActive() && state->isAwakeAndActive();
        e.health = kept ? health : nullptr;
        e.state = kept ? state : nullptr;
    }
}

void UnitPlane::moved(CombatUnit& unit) {
    // Out of date since a unit joined or left (its entry may point at freed memory): the
    // next look gathers them afresh from where they stand.
    if (m_unitsVersion != m_version)
        return;
    const auto index = static_cast<size_t>(unit.m_planeIndex);
    if (unit.m_planeIndex < 0 || index >= m_entries.size() || m_entries[index].unit != &unit)
        return;
    const Vec3 p = unit.transform().position();
    m_entries[index].x = m_spots[index].x = p.x;
    m_entries[index].z = m_spots[index].z = p.z;
    place(index);
}

void UnitPlane::place(size_t index) {
    // A move is a step: the entry travels a place or two at most.
    auto swapWith = [&](size_t other) {
        std::swap(m_entries[index], m_entries[other]);
        std::swap(m_spots[index], m_spots[other]);
        m_entries[index].unit->m_planeIndex = static_cast<int>(index);
        m_entries[other].unit->m_planeIndex = static_cast<int>(other);
        index = other;
    };
    while (index > 0 && m_entries[index].x < m_entries[index - 1].x)
        swapWith(index - 1);
    while (index + 1 < m_entries.size() && m_entries[index + 1].x < m_entries[index].x)
        swapWith(index + 1);
}

} // namespace vexo
