#pragma once
// Who stands where along x: every unit of the fight (awake on an active object), sorted by x, so that "who is
// near", "who blocks the way" and "who crowds whom" look at the few units around a point
// rather than walk the scene once per unit. Units tell it when they move (their transform's
// move listener), so it is exact at every moment of a frame, and it is gathered afresh
// only when a unit joins or leaves. Units are roots of their scene: a parent's move would
// not be seen.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/combat/combat_unit.h"
#include "platform/combat/health_system.h"
#include "platform/combat/unit_state.h"
#include "platform/engine/engine.h"

namespace vexo {

class EnemyAI;

class UnitPlane {
public:
    explicit UnitPlane(Engine& engine)
        : m_engine(engine),
          m_unitsVersion(engine.registryVersion<CombatUnit>()),
          m_healthVersion(engine.registryVersion<HealthSystem>()),
          m_statesVersion(engine.registryVersion<UnitState>()) {}
    static UnitPlane& of(Engine& engine) { return engine.statics<UnitPlane>(); }

    // Where the unit stands (x along, z into depth), as its transform has it now.
    struct Entry {
        float x;
        float z;
        CombatUnit* unit;
        EnemyAI* enemy; // the unit as an enemy, or nullptr
        uint64_t wakeOrder; // the unit's, which never changes once it woke
        // The unit's own health and state, kept here while both are awake beside it (so
        // that the plane hears when either goes), else nullptr.
        const HealthSystem* health;
        const UnitState* state;

        // As unit->isDead() answers, without a look through the unit.
        bool isDead() const {
            return health ? health->isDead() || state->currentState == UNITSTATE::DEATH : unit->isDead();
        }
    };
    // visit(entry) for every unit whose x may lie within `reachX` of `x` (a little
    // more: the caller makes the exact test), in order of x, until it answers true.
    template <class Visit>
    bool anyNear(float x, float reachX, Visit&& visit) {
        sync();
        const float from = x - reachX - kSlack;
        const float to = x + reachX + kSlack;
        for (size_t i = firstFrom(from); i < m_entries.size() && m_entries[i].x <= to; ++i)
            if (visit(m_entries[i]))
                return true;
        return false;
    }

    // visit(entry) for every unit strictly within `reachX` of `x` and `reachZ` of `z`, in
    // order of x, until it answers true. The test reads a packed copy of where the units
    // stand and passes over those out of reach without a branch, as a crowd has many of
    // them. The visit must not move a unit.
    template <class Visit>
    bool anyWithin(float x, float reachX, float z, float reachZ, Visit&& visit) {
        sync();
        const float to = x + reachX + kSlack;
        size_t i = firstFrom(x - reachX - kSlack);
        const size_t end = m_spots.size();
        while (i < end && m_spots[i].x <= to) {
            uint32_t found[kBatch];
            size_t count = 0;
            for (const size_t last = std::min(end, i + kBatch); i < last && m_spots[i].x <= to; ++i) {
                found[count] = static_cast<uint32_t>(i);
                const bool near = std::fabs(m_spots[i].x - x) < reachX;
                const bool level = std::fabs(m_spots[i].z - z) < reachZ;
                count += static_cast<size_t>(near) & static_cast<size_t>(level); // no branch
            }
            for (size_t k = 0; k < count; ++k)
                if (visit(m_entries[found[k]]))
                    return true;
        }
        return false;
    }

    // From a unit whose transform moved: keeps its place in the order.
    void moved(CombatUnit& unit);

private:
    static constexpr float kSlack = 1e-3f;
    static constexpr size_t kBatch = 32;
    void sync() {
        if (m_unitsVersion != m_version)
            gather();
        else if (m_healthVersion + m_statesVersion != m_vitalsVersion)
            keepVitals();
    }
    void gather();
    void keepVitals();
    void place(size_t index);
    // The first place whose x is at least `x`.
    size_t firstFrom(float x) const {
        return static_cast<size_t>(std::lower_bound(m_spots.begin(), m_spots.end(), x,
                                                    [](const Spot& s, float v) { return s.x < v; }) -
                                   m_spots.begin());
    }

    Engine& m_engine;
    const uint64_t& m_unitsVersion;
    const uint64_t& m_healthVersion;
    const uint64_t& m_statesVersion;
    std::vector<Entry> m_entries; // sorted by x
    // Where each entry stands, packed, for the tests of a look.
    struct Spot {
        float x;
        float z;
    };
    std::vector<Spot> m_spots;
    uint64_t m_version = UINT64_MAX; // of the units' registry when last gathered
    uint64_t m_vitalsVersion = UINT64_MAX; // of the health and state registries, summed
};

} // namespace vexo
