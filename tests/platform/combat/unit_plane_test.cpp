#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/combat/arena.h"
#include "platform/combat/unit_plane.h"

namespace vexo {
namespace {

using test::Arena;

std::vector<const CombatUnit*> nearByPlane(Engine& engine, float x, float reach) {
    std::vector<const CombatUnit*> found;
    UnitPlane::of(engine).anyNear(x, reach, [&](const UnitPlane::Entry& e) {
        if (std::fabs(e.unit->transform().position().x - x) < reach)
            found.push_back(e.unit);
        return false;
    });
    std::sort(found.begin(), found.end());
    return found;
}

// Within reach along x and, when reachZ is given, in depth.
std::vector<const CombatUnit*> nearBySceneWalk(Engine& engine, float x, float reach, float z = 0.0f,
                                               float reachZ = 1e9f) {
    std::vector<const CombatUnit*> found;
    for (CombatUnit* u : engine.findObjectsOfType<CombatUnit>()) {
        const Vec3 p = u->transform().position();
        if (std::fabs(p.x - x) < reach && std::fabs(p.z - z) < reachZ)
            found.push_back(u);
    }
    std::sort(found.begin(), found.end());
    return found;
}

// As the plane's exact look finds them, checking that it gives them in order of x.
std::vector<const CombatUnit*> withinByPlane(Engine& engine, float x, float reach, float z, float reachZ) {
    std::vector<const CombatUnit*> found;
    float lastX = -1e9f;
    UnitPlane::of(engine).anyWithin(x, reach, z, reachZ, [&](const UnitPlane::Entry& e) {
        EXPECT_GE(e.x, lastX);
        EXPECT_EQ(e.isDead(), e.unit->isDead());
        lastX = e.x;
        found.push_back(e.unit);
        return false;
    });
    std::sort(found.begin(), found.end());
    return found;
}

// Teleports, steps, units that join, leave and die between looks: the plane answers what a
// walk over the scene answers, at every moment.
TEST(UnitPlane, AnswersWhatASceneWalkAnswersThroughMovesJoinsAndLeaves) {
    Arena arena;
    Engine& e = arena.engine;
    Random random(7);
    std::vector<CombatUnit*> units;
    // More than the look takes in one batch stand within reach of some points.
    for (int i = 0; i < 120; ++i)
        units.push_back(&arena.enemy({random.range(-10.0f, 10.0f), 0, random.range(0.0f, 3.0f)}));
    for (int round = 0; round < 400; ++round) {
        CombatUnit* u = units[static_cast<size_t>(random.range(0, static_cast<int>(units.size())))];
        switch (random.range(0, 9)) {
        case 0: // a teleport far away
            u->transform().setPosition({random.range(-10.0f, 10.0f), 0, random.range(0.0f, 3.0f)});
            break;
        case 1: // a small step
            u->transform().setPosition(u->transform().position() + Vec3{random.range(-0.3f, 0.3f), 0, random.range(-0.2f, 0.2f)});
            break;
        case 2:
            u->gameObject().setActive(!u->gameObject().activeSelf());
            break;
        case 3:
            if (u->isAlive() && units.size() > 4) {
                u->gameObject().destroy();
                std::erase(units, u);
            }
            break;
        case 4:
            units.push_back(&arena.enemy({random.range(-10.0f, 10.0f), 0, random.range(0.0f, 3.0f)}));
            break;
        case 5: // killed, or brought back
            if (u->isAlive() && u->health())
                u->health()->CurrentHp = u->health()->CurrentHp > 0 ? 0 : 50;
            break;
        case 6: // what the unit's state says of it, whatever its health
            if (u->isAlive())
                u->setState(u->state() == UNITSTATE::DEATH ? UNITSTATE::IDLE : UNITSTATE::DEATH);
            break;
        case 7: // its health goes, the unit stays
            if (u->isAlive() && u->health())
                e.destroy(*u->health());
            break;
        default:
            test::runFrames(e, 1);
        }
        const float x = random.range(-10.0f, 10.0f);
        const float reach = random.range(0.1f, 3.0f);
        ASSERT_EQ(nearByPlane(e, x, reach), nearBySceneWalk(e, x, reach)) << "round " << round;
        const float z = random.range(0.0f, 3.0f);
        const float reachZ = random.range(0.1f, 3.0f);
        ASSERT_EQ(withinByPlane(e, x, reach, z, reachZ), nearBySceneWalk(e, x, reach, z, reachZ)) << "round " << round;
    }
}

// A unit that stands in the way stops a walk from the frame it arrives, teleport or not.
TEST(UnitPlane, AUnitPutInTheWayBlocksAtOnce) {
    Arena arena;
    PlayerCombat& player = arena.player({0, 0, 1}, 1000);
    player.setEnabled(false);
    auto& enemy = arena.enemy({3.0f, 0, 1});
    enemy.attackList.clear();
    enemy.attackRangeDistance = 0.2f; // it would walk right up to the player
    test::runFrames(arena.engine, 2);
    const float start = enemy.transform().position().x;
    EXPECT_LT(start, 3.0f); // walking in
    player.transform().setPosition({start - 0.6f, 0, 1});
    test::runFrames(arena.engine, 5);
    EXPECT_FLOAT_EQ(enemy.transform().position().x, start);
}

} // namespace
} // namespace vexo
