#include "platform/combat/enemy_ai.h"

#include <cmath>

#include "platform/combat/combat_effects.h"
#include "platform/combat/health_system.h"
#include "platform/combat/plane_bounds.h"
#include "platform/engine/engine.h"

namespace vexo {

namespace {

constexpr float kStrikeAt = 0.45f;
constexpr float kDepthAligned = 0.3f;
constexpr float kDeathLinger = 2.0f;
constexpr float kPersonalSpace = 0.7f;

float sign(float v) { return v < 0.0f ? -1.0f : 1.0f; }

} // namespace

EnemyAI::EnemyAI() {
    targetTag = "Player";
    field("enemyName", enemyName);
    field("enemyTactic", enemyTactic);
    field("attackInterval", attackInterval);
    field("distanceClass", [this] { return distanceClass(); });
}

void EnemyAI::awake() {
    CombatUnit::awake();
    gameObject().setTag("Enemy");
}

void EnemyAI::findTarget() {
    for (CombatUnit* unit : engine().findObjectsOfType<CombatUnit>())
        if (unit->gameObject().tag() == targetTag) {
            target = Ref<GameObject>(unit->gameObject());
            return;
        }
}

float EnemyAI::distanceToTarget() const {
    if (!target)
        return 1e9f;
    return std::fabs(target->transform().position().x - transform().position().x);
}

RANGE EnemyAI::distanceClass() const {
    if (!target)
        return RANGE::FARRANGE;
    const float d = distanceToTarget();
    const float dz = std::fabs(target->transform().position().z - transform().position().z);
    if (d <= attackRangeDistance + 0.05f && dz <= kDepthAligned)
        return RANGE::ATTACKRANGE;
    if (d <= closeRangeDistance + rangeMarging)
        return RANGE::CLOSERANGE;
    if (d <= midRangeDistance + rangeMarging)
        return RANGE::MIDRANGE;
    return RANGE::FARRANGE;
}

float EnemyAI::sinceLastAttack() const { return static_cast<float>(engine().time().time - lastAttackTime); }

void EnemyAI::LookAtTarget() {
    if (target)
        lookAt(target->transform().position());
}

void EnemyAI::WalkTo(float distance, float margin) {
    m_walk = {};
    if (!target)
        return;
    const Vec3 here = transform().position();
    const Vec3 there = target->transform().position();
    const float side = sign(here.x - there.x);
    const float offX = there.x + side * distance - here.x;
    if (std::fabs(offX) > margin + 0.05f)
        m_walk.x = sign(offX);
    const float offZ = there.z - here.z;
    if (std::fabs(offZ) > kDepthAligned * 0.5f)
        m_walk.y = sign(offZ);
    // Make room for a neighbour rather than stand inside it.
    for (EnemyAI* other : engine().findObjectsOfType<EnemyAI>()) {
        if (other == this || other->isDead())
            continue;
        const Vec3 p = other->transform().position();
        if (std::fabs(p.x - here.x) < kPersonalSpace * 0.5f && std::fabs(p.z - here.z) < kPersonalSpace * 0.5f)
            m_walk.y = here.z >= p.z ? 1.0f : -1.0f;
    }
}

void EnemyAI::Ready() { m_walk = {}; }

void EnemyAI::Attack() {
    m_walk = {};
    if (attackList.empty())
        return;
    const DamageObject& attack = attackList[static_cast<size_t>(m_attackIndex % static_cast<int>(attackList.size()))];
    ++m_attackIndex;
    lastAttackTime = engine().time().time;
    beginAttack(attack, attack.animTrigger == "Kick" ? UNITSTATE::KICK : UNITSTATE::PUNCH);
}

bool EnemyAI::cliffSpotted() const {
    const PlaneBounds& b = PlaneBounds::of(engine());
    const float x = transform().position().x;
    const float ahead = facingSign(currentDirection);
    return (ahead > 0.0f && x >= b.maxX - 0.2f) || (ahead < 0.0f && x <= b.minX + 0.2f);
}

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
    return engine().random().value() < defendChance;
}

void EnemyAI::onHitTaken() { dropAttack(); }

void EnemyAI::onDeath() {
    dropAttack();
    engine().destroy(gameObject(), kDeathLinger);
}

void EnemyAI::update() {
    const float dt = engine().time().deltaTime;
    if (dt <= 0.0f)
        return;
    if (!target || !target->activeInHierarchy())
        findTarget();
    if (updateReactions(dt))
        return;
    const UNITSTATE s = state();
    if (s == UNITSTATE::DEFEND) {
        if (stateTime() >= defendDuration)
            setState(UNITSTATE::IDLE);
        return;
    }
    if (s == UNITSTATE::PUNCH || s == UNITSTATE::KICK || s == UNITSTATE::ATTACK) {
        advanceAttack(kStrikeAt);
        return;
    }
    m_walk = {};
    // A fallen player is left alone; a revived one is fought again.
    const auto* foe = target ? target->getComponent<CombatUnit>() : nullptr;
    if (foe && foe->isDead()) {
        setState(UNITSTATE::IDLE);
        return;
    }
    decide();
    if (state() == UNITSTATE::PUNCH || state() == UNITSTATE::KICK)
        return;
    if (m_walk.x != 0.0f || m_walk.y != 0.0f) {
        movePlane({m_walk.x * walkSpeed, m_walk.y * depthSpeed}, dt);
        setState(UNITSTATE::WALK);
    } else {
        setState(UNITSTATE::IDLE);
    }
}

} // namespace vexo
