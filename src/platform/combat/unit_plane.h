#pragma once
// Who stands where along x: every unit of the fight (awake on an active object), sorted by x, so that "who is
// near", "who blocks the way" and "who crowds whom" look at the few units around a point
// rather than walk the scene once per unit. Units tell it when they move (their transform's
// move listener), so it is exact at every moment of a frame, and it is gathered afresh
// only when a unit joins or leaves. Units are roots of their scene: a parent's move would
// not be seen.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/combat/combat_unit.h"
#include "platform/engine/engine.h"

namespace vexo {

class EnemyAI;

class UnitPlane {
public:
    explicit UnitPlane(Engine& engine) : m_engine(engine) {}
    static UnitPlane& of(Engine& engine) { return engine.statics<UnitPlane>(); }

    // Where the unit stands (x along, z into depth), as its transform has it now.
    struct Entry {
        float x;
        float z;
        CombatUnit* unit;
        EnemyAI* enemy; // the unit as an enemy, or nullptr
        uint64_t wakeOrder; // the unit's, which never changes once it woke
    };
    // visit(entry) for every unit whose x may lie within `reachX` of `x` (a little
    // more: the caller makes the exact test), in order of x, until it answers true.
    template <class Visit>
    bool anyNear(float x, float reachX, Visit&& visit) {
        sync();
        const float from = x - reachX - kSlack;
        const float to = x + reachX + kSlack;
        auto it = std::lower_bound(m_entries.begin(), m_entries.end(), from,
                                   [](const Entry& e, float v) { return e.x < v; });
        for (; it != m_entries.end() && it->x <= to; ++it)
            if (visit(*it))
                return true;
        return false;
    }

    // From a unit whose transform moved: keeps its place in the order.
    void moved(CombatUnit& unit);

private:
    static constexpr float kSlack = 1e-3f;
    void sync();
    void place(size_t index);

    Engine& m_engine;
    std::vector<Entry> m_entries; // sorted by x
    uint64_t m_version = UINT64_MAX;
};

} // namespace vexo
