#include "platform/combat/enemy_ai.h"

#include <algorithm>
#include <cmath>

#include "platform/combat/combat_effects.h"
#include "platform/combat/fight_gate.h"
#include "platform/combat/health_system.h"
#include "platform/combat/plane_bounds.h"
#include "platform/combat/unit_plane.h"
#include "platform/engine/engine.h"

namespace vexo {

namespace {

constexpr float kStrikeAt = 0.45f;
constexpr float kDepthAligned = 0.3f;
constexpr float kDeathLinger = 2.0f;
constexpr float kPersonalSpace = 0.7f;
// Two enemies closer than this along x and in depth stand inside each other.
constexpr float kOverlapX = 0.5f;
constexpr float kOverlapZ = 0.3f;
constexpr float kStepAside = 2.0f; // units per second
// Far enough in depth from an opponent to walk past it.
constexpr float kPassBy = 0.4f;

// Zero counts as positive, so an enemy exactly at the target's x still gets a side.
float sign(float v) { return v < 0.0f ? -1.0f : 1.0f; }

} // namespace

EnemyAI::EnemyAI() {
    targetTag = "Player";
    field("enemyName", enemyName);
    field("enemyTactic", enemyTactic);
    field("attackInterval", attackInterval);
    field("distanceClass", [this] { return distanceClass(); });
    // The blow being wound up, for a player's eye or a bot: its name and the seconds left.
    field("windUp", [this] { return m_windUpLeft; });
    field("windUpAttack", [this] { return m_windUpAttack ? m_windUpAttack->animTrigger : std::string(); });
}

void EnemyAI::awake() {
    CombatUnit::awake();
    gameObject().setTag("Enemy");
}

void EnemyAI::findTarget() {
    for (CombatUnit& unit : engine().registeredOfType<CombatUnit>())
        if (unit.gameObject().tag() == targetTag) {
            target = Ref<GameObject>(unit.gameObject());
            return;
        }
}

// Measured along x only. The huge value without a target sorts such an enemy last when the wave
// system hands out tactics.
float EnemyAI::distanceToTarget() const {
    if (!target)
        return 1e9f;
    return std::fabs(target->transform().position().x - transform().position().x);
}

// With the default distances the attack band is 0.55 to 1.15. An enemy at 0.4, or one at 1.0 but
// out of line in depth, gets CLOSERANGE instead, which makes decide() walk it to a proper spot.
RANGE EnemyAI::distanceClass() const {
    if (!target)
        return RANGE::FARRANGE;
    const float d = distanceToTarget();
    const float dz = std::fabs(target->transform().position().z - transform().position().z);
    // In reach, not inside the target, and not crowding one that stands nearer to it.
    if (d <= attackRangeDistance + 0.05f && d >= attackRangeDistance * 0.5f && dz <= kDepthAligned &&
        !crowdsNearerOne())
        return RANGE::ATTACKRANGE;
    if (d <= closeRangeDistance + rangeMarging)
        return RANGE::CLOSERANGE;
    if (d <= midRangeDistance + rangeMarging)
        return RANGE::MIDRANGE;
    return RANGE::FARRANGE;
}

// Subtracts in double before narrowing, so a long session does not blur the interval.
float EnemyAI::sinceLastAttack() const { return static_cast<float>(engine().time().time - lastAttackTime); }

void EnemyAI::LookAtTarget() {
    if (target)
        lookAt(target->transform().position());
}

template <class Visit>
bool EnemyAI::anyNeighbour(float x, float z, float reachX, float reachZ, Visit&& visit) const {
    // The plane's entries stand where the units' transforms do (it hears every move), so
    // the visit reads them rather than each neighbour's transform. They come in order of
    // x: each caller's answer is one that no order of visits changes.
    return UnitPlane::of(engine()).anyWithin(x, reachX, z, reachZ, [&](const UnitPlane::Entry& entry) {
        const EnemyAI* other = entry.enemy;
        if (!other || other == this)
            return false;
        return visit(entry, entry.wakeOrder > wakeOrder());
    });
}

bool EnemyAI::nearerOneAt(float x, float z, float reachX, float towardX) const {
    const float mine = std::fabs(transform().position().x - towardX);
    return anyNeighbour(x, z, reachX, kPersonalSpace * 0.5f, [&](const UnitPlane::Entry& p, bool afterThis) {
        const float theirs = std::fabs(p.x - towardX);
        return (theirs < mine - 0.05f || (std::fabs(theirs - mine) <= 0.05f && afterThis)) && !p.isDead();
    });
}

bool EnemyAI::crowdsNearerOne() const {
    const Vec3 here = transform().position();
    return nearerOneAt(here.x, here.z, kPersonalSpace * 0.75f, target->transform().position().x);
}

bool EnemyAI::spotTaken(float spotX, float spotZ) const {
    return nearerOneAt(spotX, spotZ, kPersonalSpace * 0.5f, spotX);
}

void EnemyAI::WalkTo(float distance, float margin) {
    m_walk = {};
    if (!target)
        return;
    const Vec3 here = transform().position();
    const Vec3 there = target->transform().position();
    const float near = sign(here.x - there.x);
    float side = near;
    float want = distance;
    // An attacker whose side of the target is taken goes round to the other side when
    // that one is free and on the plane; otherwise it waits in the first free place of
    // the line behind, rather than stand inside the one in front.
    const bool attacking = margin == 0.0f && distance <= attackRangeDistance;
    const PlaneBounds& bounds = PlaneBounds::of(engine());
    if (attacking && spotTaken(there.x + near * distance, there.z)) {
        const float farSpot = there.x - near * distance;
        if (farSpot > bounds.minX && farSpot < bounds.maxX && !spotTaken(farSpot, there.z)) {
            side = -near;
        } else {
            constexpr int kLine = 4;
            for (int place = 1; place <= kLine; ++place) {
                want = distance + static_cast<float>(place) * kPersonalSpace;
                if (!spotTaken(there.x + near * want, there.z))
                    break;
            }
        }
    }
    const bool goingRound = side != near;
    const float offX = there.x + side * want - here.x;
    if (std::fabs(offX) > margin + 0.05f)
        m_walk.x = sign(offX);
    const float offZ = there.z - here.z;
    if (std::fabs(offZ) > kDepthAligned * 0.5f)
        m_walk.y = sign(offZ);
    // The target's body is in the way: pass it a step deeper or shallower, whichever the
    // plane has room for.
    if (goingRound && std::fabs(here.z - there.z) < kPassBy) {
        float aside = here.z >= there.z ? 1.0f : -1.0f;
        if (there.z + aside * kPassBy > bounds.maxZ || there.z + aside * kPassBy < bounds.minZ)
            aside = -aside;
        m_walk.y = aside;
    }
    // Of two that crowd each other, the one further from the target yields: it waits
    // behind, or steps back and aside when they stand level; one going round steps aside.
    // Where several crowd it, the one that woke last has the last word on the step aside,
    // so no order of visits changes the answer.
    const float gap = std::fabs(here.x - there.x);
    // The step aside from the one woken last of those offered; 0 while none was. Whether
    // one is down is asked last, of those that would count.
    struct Latest {
        uint64_t wakeOrder = 0;
        float aside = 0.0f;
        void offer(const UnitPlane::Entry& p, float side) {
            if ((aside == 0.0f || p.wakeOrder > wakeOrder) && !p.isDead())
                *this = {p.wakeOrder, side};
        }
    };
    Latest anyOne; // of all that crowd it
    Latest levelOne; // of those level with it, woken after it
    bool nearerOne = false; // one crowds it from nearer the target
    const bool walksIn = m_walk.x == -near;
    anyNeighbour(here.x, here.z, kPersonalSpace, kPersonalSpace * 0.5f, [&](const UnitPlane::Entry& p, bool afterThis) {
        const float theirGap = std::fabs(p.x - there.x);
        const bool level = std::fabs(gap - theirGap) < 0.05f;
        const float aside = here.z > p.z || (here.z == p.z && afterThis) ? 1.0f : -1.0f;
        if (goingRound)
            anyOne.offer(p, aside);
        else if (level && afterThis)
            levelOne.offer(p, aside);
        else if (walksIn && !nearerOne && !level && gap > theirGap)
            nearerOne = !p.isDead();
        return false;
    });
    if (goingRound) {
        if (anyOne.aside != 0.0f)
            m_walk.y = anyOne.aside;
    } else if (levelOne.aside != 0.0f) {
        m_walk.x = near;
        m_walk.y = levelOne.aside;
    } else if (nearerOne) {
        m_walk.x = 0.0f;
    }
}

void EnemyAI::keepApart(float dt) {
    // Walking never takes an enemy into another, but a knock-back or a fall can: whoever
    // finds itself inside others steps out of them, in depth where that frees it and the
    // strip has room, else along x. Its walk does not take the step back this frame.
    m_stepAside = {};
    if (isDead() || isFrozen() || !isGrounded())
        return;
    const Vec3 here = transform().position();
    Vec2 away;
    anyNeighbour(here.x, here.z, kOverlapX, kOverlapZ, [&](const UnitPlane::Entry& p, bool afterThis) {
        if (p.isDead())
            return false;
        // Ties go by the scene's order, the same way in every replay.
        const float tieSide = afterThis ? 1.0f : -1.0f;
        away.x += std::fabs(p.x - here.x) < 1e-4f ? tieSide : sign(here.x - p.x);
        away.y += std::fabs(p.z - here.z) < 1e-4f ? tieSide : sign(here.z - p.z);
        return false;
    });
    if (away.x == 0.0f && away.y == 0.0f)
        return;
    const PlaneBounds& bounds = PlaneBounds::of(engine());
    Vec3 next = here;
    const float stepZ = here.z + sign(away.y) * kStepAside * dt;
    if (away.y != 0.0f && stepZ <= bounds.maxZ && stepZ >= bounds.minZ) {
        next.z = stepZ;
        m_stepAside.y = sign(away.y);
    } else {
        next.x += (away.x != 0.0f ? sign(away.x) : 1.0f) * kStepAside * dt;
        m_stepAside.x = sign(next.x - here.x);
    }
    transform().setPosition(bounds.clamp(next));
}

void EnemyAI::Ready() { m_walk = {}; }

void EnemyAI::Attack() {
    m_walk = {};
    if (attackList.empty())
        return;
    const DamageObject& attack = attackList[static_cast<size_t>(m_attackIndex % static_cast<int>(attackList.size()))];
    ++m_attackIndex;
    lastAttackTime = engine().time().time;
    if (attack.windUp > 0.0f) {
        m_windUpAttack = &attack;
        m_windUpLeft = attack.windUp;
        setState(UNITSTATE::ATTACK);
        return;
    }
    strikeWith(attack);
}

void EnemyAI::strikeWith(const DamageObject& attack) {
    m_windUpAttack = nullptr;
    m_windUpLeft = 0.0f;
    beginAttack(attack, attack.pose == DamageObject::Pose::Kick ? UNITSTATE::KICK : UNITSTATE::PUNCH);
}

// Looks along the facing, not along m_walk. With the plane ending at 16, an enemy at 15.9 sees the
// edge only while it faces positive x.
bool EnemyAI::cliffSpotted() const {
    const PlaneBounds& b = PlaneBounds::of(engine());
    const float x = transform().position().x;
    const float ahead = facingSign(currentDirection);
    return (ahead > 0.0f && x >= b.maxX - 0.2f) || (ahead < 0.0f && x <= b.minX + 0.2f);
}

// Turns first so that an attack starts facing the target. Without a target the range is FARRANGE
// and WalkTo leaves m_walk at zero, so the enemy idles.
void EnemyAI::decide() {
    LookAtTarget();
    if (distanceClass() != RANGE::ATTACKRANGE)
        WalkTo(attackRangeDistance, 0.0f);
    else if (sinceLastAttack() > attackInterval)
        Attack();
    else
        Ready();
}

bool EnemyAI::raiseGuard(const DamageObject&) {
    const UNITSTATE s = state();
    if ((s != UNITSTATE::IDLE && s != UNITSTATE::WALK) || defendChance <= 0.0f)
        return false;
    // A guard just lowered stays down a moment, so that the unit gets to act in between.
    if (engine().time().time - m_guardLowered < guardCooldown)
        return false;
    return engine().random().value() < defendChance;
}

void EnemyAI::abandonAttack() {
    dropAttack();
    // A blow on a unit winding up stops the blow it was about to give.
    m_windUpAttack = nullptr;
    m_windUpLeft = 0.0f;
}

void EnemyAI::onHitTaken() { abandonAttack(); }

void EnemyAI::onGuardBroken() {
    abandonAttack();
    // The cooldown counts from when the unit is on its feet again.
    m_guardLowered = engine().time().time + guardBreakTime;
}

void EnemyAI::onDeath() {
    abandonAttack();
    engine().destroy(gameObject(), kDeathLinger);
}

void EnemyAI::update() {
    const float dt = engine().time().deltaTime;
    if (dt <= 0.0f)
        return;
    if (!target || !target->activeInHierarchy())
        findTarget();
    keepApart(dt);
    if (updateReactions(dt))
        return;
    const UNITSTATE s = state();
    if (s == UNITSTATE::DEFEND) {
        if (stateTime() >= defendDuration) {
            setState(UNITSTATE::IDLE);
            m_guardLowered = engine().time().time;
        }
        return;
    }
    if (s == UNITSTATE::ATTACK && m_windUpAttack) {
        m_windUpLeft -= dt;
        if (m_windUpLeft <= 0.0f)
            strikeWith(*m_windUpAttack);
        return;
    }
    if (s == UNITSTATE::PUNCH || s == UNITSTATE::KICK || s == UNITSTATE::ATTACK) {
        advanceAttack(kStrikeAt);
        return;
    }
    m_walk = {};
    // A fallen player is left alone, and so is one outside the fight; a revived one is
    // fought again.
    const auto* foe = target ? target->getComponent<CombatUnit>() : nullptr;
    if ((foe && foe->isDead()) || !FightGate::open(engine())) {
        setState(UNITSTATE::IDLE);
        return;
    }
    decide();
    if (state() == UNITSTATE::PUNCH || state() == UNITSTATE::KICK || state() == UNITSTATE::ATTACK)
        return;
    if (m_walk.x == -m_stepAside.x && m_stepAside.x != 0.0f)
        m_walk.x = 0.0f;
    if (m_walk.y == -m_stepAside.y && m_stepAside.y != 0.0f)
        m_walk.y = 0.0f;
    if (m_walk.x != 0.0f || m_walk.y != 0.0f) {
        movePlane({m_walk.x * walkSpeed, m_walk.y * depthSpeed}, dt);
        setState(UNITSTATE::WALK);
    } else {
        setState(UNITSTATE::IDLE);
    }
}

} // namespace vexo
