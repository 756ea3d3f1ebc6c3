#include "platform/combat/combat_unit.h"

#include <algorithm>
#include <cmath>

#include "platform/combat/combat_effects.h"
#include "platform/combat/health_system.h"
#include "platform/combat/plane_bounds.h"
#include "platform/combat/unit_plane.h"
#include "platform/engine/engine.h"

namespace vexo {

namespace {

constexpr float kBodyHalfWidth = 0.35f;
constexpr float kBodyHeight = 1.8f;
constexpr float kLyingHeight = 0.6f;
constexpr float kDepthReach = 0.45f;
constexpr const char* kPropTag = "Destroyable";
constexpr float kGroundHitTime = 0.3f;
// Blocks further apart than this (seconds) are not in a row.
constexpr double kBlocksInARow = 2.0;
// Hit-stop: both fighters hold still a few frames when a blow lands, longer for one that
// knocks down.
constexpr float kHitStop = 0.1f;
constexpr float kKnockDownStop = 0.2f;
constexpr size_t kStrikeTargetsKept = 16;

} // namespace

CombatUnit::CombatUnit() {
    // What a player sees of a unit, for scripts and bots.
    field("x", [this] { return transform().position().x; });
    field("z", [this] { return transform().position().z; });
    field("state", [this] { return std::string(unitStateName(state())); });
    field("invulnerable", [this] { return isInvulnerable(); });
    field("frozen", [this] { return isFrozen(); });
    field("guardBroken", [this] { return isGuardBroken(); });
}

CombatUnit::~CombatUnit() {
    if (transform().moveListener() == this)
        transform().setMoveListener(nullptr);
}

void CombatUnit::moved(Transform&) { UnitPlane::of(engine()).moved(*this); }

void CombatUnit::awake() {
    if (!gameObject().getComponent<UnitState>())
        gameObject().addComponent<UnitState>();
    // Room for a blow that lands on a crowd, so that the fight's frames allocate nothing.
    m_strikeTargets.reserve(kStrikeTargetsKept);
}

template <class T>
T* CombatUnit::sibling(Ref<T>& kept) const {
    // The first live one of its object, as getComponent finds it: it stays the first while
    // it lives, since components only join at the end.
    if (T* t = kept.get())
        return t;
    T* found = gameObject().getComponent<T>();
    if (found)
        kept = Ref<T>(found);
    return found;
}

UnitState* CombatUnit::unitState() const { return sibling(m_unitState); }

UNITSTATE CombatUnit::state() const {
    auto* s = unitState();
    return s ? s->currentState : UNITSTATE::IDLE;
}

void CombatUnit::setState(UNITSTATE s) {
    if (auto* st = unitState()) {
        if (st->currentState != s)
            m_stateTime = 0.0f;
        st->SetState(s);
    }
}

HealthSystem* CombatUnit::health() const { return sibling(m_health); }

bool CombatUnit::isDead() const {
    const HealthSystem* h = health();
    // A unit without a HealthSystem is dead only through its state.
    return (h && h->isDead()) || state() == UNITSTATE::DEATH;
}

bool CombatUnit::isLyingDown() const {
    const UNITSTATE s = state();
    return s == UNITSTATE::KNOCKDOWNGROUNDED || s == UNITSTATE::GROUNDHIT;
}

float CombatUnit::sinceLastDamage() const { return static_cast<float>(engine().time().time - m_lastDamageTime); }

void CombatUnit::lookAt(Vec3 point) {
    const float dx = point.x - transform().position().x;
    // The small dead zone keeps the facing steady when the point is almost at the unit's own x.
    if (std::fabs(dx) > 0.01f)
        currentDirection = dx < 0.0f ? DIRECTION::Right : DIRECTION::Left;
}

void CombatUnit::blocked(const DamageObject& damage) {
    Engine& e = engine();
    const Vec3 here = transform().position();
    const double now = e.time().time;
    if (now - m_lastBlockTime > kBlocksInARow)
        m_blocksInRow = 0;
    m_lastBlockTime = now;
    // Nobody guards forever: a few blocks in a row, or one heavy blow, break the guard and
    // leave the unit open for a moment.
    if (++m_blocksInRow >= guardBreakHits || damage.knockDown) {
        m_blocksInRow = 0;
        setState(UNITSTATE::HIT);
        m_stateTime = 0.0f;
        m_guardBroken = true;
        hitStop(kKnockDownStop);
        CombatEffects::spark(e, here + Vec3{facingSign(currentDirection) * 0.35f, 1.3f, -0.01f});
        CombatEffects::sound(e, "hit", here);
        onGuardBroken();
        return;
    }
    // A blocked hit does not hold the guard up: it lasts its own time from when it was
    // raised, so a fast attacker cannot keep a guarding unit from acting.
    setState(UNITSTATE::DEFEND);
    CombatEffects::sound(e, "swoosh", here);
}

bool CombatUnit::isInvulnerable() const { return engine().time().time < m_invulnerableUntil; }

void CombatUnit::makeInvulnerable(float seconds) {
    m_invulnerableUntil = std::max(m_invulnerableUntil, engine().time().time + seconds);
}

void CombatUnit::Hit(const DamageObject& damage) {
    if (isDead() || isInvulnerable())
        return;
    Engine& e = engine();
    GameObject* attacker = damage.inflictor.get();
    const Vec3 here = transform().position();
    const bool guarded = !damage.DefenceOverride && isGrounded() && !isLyingDown() &&
                         (isDefending() || raiseGuard(damage));
    if (guarded) {
        // A guard holds only towards the attacker; a hit from behind gets through.
        const bool facingAttacker = !attacker ||
            (attacker->transform().position().x - here.x) * facingSign(currentDirection) >= 0.0f;
        if (facingAttacker) {
            blocked(damage);
            return;
        }
    }
    if (attacker)
        lookAt(attacker->transform().position());
    HealthSystem* h = health();
    if (h)
        h->SubstractHealth(damage.damage);
    m_lastDamageTime = e.time().time;
    hitStop(hitStopOf(damage));
    CombatEffects::spark(e, here + Vec3{facingSign(currentDirection) * 0.25f, m_height + (isLyingDown() ? 0.3f : 1.2f), -0.01f});
    CombatEffects::sound(e, damage.hitSFX, here);
    if (damage.slowMotionEffect)
        CombatEffects::slowMotion(e, 0.3f, 0.35f);
    const float away = -facingSign(currentDirection);
    if (h && h->isDead()) {
        setState(UNITSTATE::DEATH);
        m_knockBackX = away * knockBackSpeed;
        startJump(3.0f);
        onDeath();
        return;
    }
    if (standsThrough(damage)) {
        m_blocksInRow = 0;
        return;
    }
    if (isLyingDown()) {
        // A hit on the ground jolts the unit but leaves its time on the ground running.
        setState(UNITSTATE::GROUNDHIT);
        m_stateTime = 0.0f;
    } else if (damage.knockDown || !isGrounded()) {
        setState(UNITSTATE::KNOCKDOWN);
        m_stateTime = 0.0f;
        m_lyingTime = 0.0f;
        m_knockBackX = away * knockBackSpeed;
        startJump(4.0f);
    } else {
        setState(UNITSTATE::HIT);
        m_stateTime = 0.0f;
        m_knockBackX = away * knockBackSpeed * 0.3f;
    }
    m_guardBroken = false;
    m_blocksInRow = 0;
    onHitTaken();
}

int CombatUnit::strike(const DamageObject& attack) {
    Engine& e = engine();
    const Vec3 here = transform().position();
    const float boxX = here.x + facingSign(currentDirection) * attack.collDistance;
    const float boxY = here.y + attack.collHeight;
    const float half = attack.CollSize * 0.5f;
    DamageObject record = attack;
    record.inflictor = Ref<GameObject>(gameObject());
    int hits = 0;
    auto& targets = m_strikeTargets;
    targets.clear();
    const auto damageables = e.registeredOfType<IDamagable>();
    for (auto it = damageables.begin(); it != damageables.end(); ++it) {
        IDamagable* d = &*it;
        GameObject& o = it.component().gameObject();
        if (&o == &gameObject())
            continue;
        const bool wanted = o.tag() == targetTag || (hitsProps && o.tag() == kPropTag);
        if (!wanted)
            continue;
        const Vec3 p = o.transform().position();
        const auto* unit = e.componentTypes().cast<CombatUnit>(it.component());
        if (unit && (unit->isDead() || unit->isInvulnerable() || unit->isLyingDown() != attack.isGroundAttack))
            continue;
        if (std::fabs(p.x - boxX) > half + kBodyHalfWidth || std::fabs(p.z - here.z) > std::max(half, kDepthReach))
            continue;
        const float top = p.y + (unit && unit->isLyingDown() ? kLyingHeight : kBodyHeight);
        if (boxY + half < p.y || boxY - half > top)
            continue;
        targets.push_back({Ref<GameObject>(o), d, unit});
    }
    // Hits land after the search: a hit may destroy a prop or spawn objects.
    int landed = 0;
    for (const StrikeTarget& t : targets)
        if (t.object) {
            t.damageable->Hit(record);
            ++hits;
            // A unit that took it, not one that blocked it.
            if (t.unit && t.object && t.unit->m_lastDamageTime == e.time().time)
                ++landed;
        }
    targets.clear();
    // The blow that lands holds the attacker as long as the one it hit.
    if (hits > 0)
        hitStop(hitStopOf(attack));
    if (landed > 0)
        onBlowsLanded(landed);
    return hits;
}

bool CombatUnit::blockedTowards(float dx) const {
    const Vec3 here = transform().position();
    const float reach = kBodyHalfWidth * 2.0f;
    return UnitPlane::of(engine()).anyWithin(here.x, reach, here.z, kDepthReach * 0.6f, [&](const UnitPlane::Entry& entry) {
        const CombatUnit* other = entry.unit;
        const float ahead = (entry.x - here.x) * (dx < 0.0f ? -1.0f : 1.0f);
        if (other == this || !(ahead > 0.0f && ahead < reach))
            return false;
        return !entry.isDead() && !other->isLyingDown() && other->gameObject().tag() != gameObject().tag();
    });
}

void CombatUnit::beginAttack(const DamageObject& attack, UNITSTATE pose) {
    // Only the address is kept, so the attack must stay alive and in place until it ends or
    // dropAttack is called.
    m_attack = &attack;
    m_attackStruck = false;
    setState(pose);
    m_stateTime = 0.0f;
}

bool CombatUnit::advanceAttack(float strikeAt) {
    if (!m_attack) {
        setState(UNITSTATE::IDLE);
        return true;
    }
    // With a duration of 0.4 and strikeAt 0.5, the blow lands on the first frame at or after 0.2
    // seconds. Since this comes before the end test, one long frame that passes both times still
    // strikes.
    if (!m_attackStruck && m_stateTime >= m_attack->duration * strikeAt) {
        m_attackStruck = true;
        strike(*m_attack);
    }
    if (m_stateTime < m_attack->duration)
        return false;
    m_attack = nullptr;
    setState(UNITSTATE::IDLE);
    return true;
}

void CombatUnit::movePlane(Vec2 v, float dt) {
    // Opponents do not walk through each other; a knock-back still slides past.
    if (v.x != 0.0f && m_knockBackX == 0.0f && blockedTowards(v.x))
        v.x = 0.0f;
    Vec3 p = transform().position();
    p.x += v.x * dt;
    p.z += v.y * dt;
    const float y = p.y;
    // The whole body stays inside the area. One that stands outside it (the area has
    // moved on to the next wave) walks in at its own pace rather than being put there.
    PlaneBounds inside = PlaneBounds::of(engine());
    if (inside.maxX - inside.minX > kBodyHalfWidth * 2.0f) {
        inside.minX += kBodyHalfWidth;
        inside.maxX -= kBodyHalfWidth;
    }
    const Vec3 was = transform().position();
    inside.minX = std::min(inside.minX, was.x);
    inside.maxX = std::max(inside.maxX, was.x);
    inside.minZ = std::min(inside.minZ, was.z);
    inside.maxZ = std::max(inside.maxZ, was.z);
    p = inside.clamp(p);
    p.y = y;
    transform().setPosition(p);
}

bool CombatUnit::updateJump(float dt, float gravity) {
    // Standing on the ground is not a landing, so this returns false; landing is reported once, on
    // the frame the height comes back to zero.
    if (m_height <= 0.0f && m_verticalSpeed <= 0.0f)
        return false;
    m_verticalSpeed -= gravity * dt;
    m_height += m_verticalSpeed * dt;
    bool landed = false;
    if (m_height <= 0.0f) {
        m_height = 0.0f;
        m_verticalSpeed = 0.0f;
        landed = true;
    }
    applyHeight();
    return landed;
}

void CombatUnit::applyHeight() {
    Vec3 p = transform().position();
    p.y = m_height;
    transform().setPosition(p);
}

void CombatUnit::standUp() {
    setState(UNITSTATE::STANDUP);
    // Nobody is pinned to the ground: it rises untouchable and has a moment once up.
    makeInvulnerable(standUpTime + recoveryTime);
}

float CombatUnit::hitStopOf(const DamageObject& damage) { return damage.knockDown ? kKnockDownStop : kHitStop; }

void CombatUnit::hitStop(float seconds) { m_frozenUntil = std::max(m_frozenUntil, engine().time().time + seconds); }

bool CombatUnit::isFrozen() const { return engine().time().time < m_frozenUntil; }

bool CombatUnit::updateReactions(float dt) {
    // The freeze is game time like any other: it holds the unit whole (its state's clock,
    // its knock-back, its jump) and the same frames every run.
    if (isFrozen()) {
        // Blows on a lying unit do not keep it down, their freezes included.
        if (isLyingDown())
            m_lyingTime += dt;
        return true;
    }
    m_stateTime += dt;
    if (m_knockBackX != 0.0f) {
        movePlane({m_knockBackX, 0.0f}, dt);
        const float decay = std::max(0.0f, 1.0f - 6.0f * dt);
        m_knockBackX = std::fabs(m_knockBackX) < 0.05f ? 0.0f : m_knockBackX * decay;
    }
    switch (state()) {
    case UNITSTATE::HIT:
        if (m_stateTime >= (m_guardBroken ? guardBreakTime : hitRecoverTime)) {
            m_guardBroken = false;
            setState(UNITSTATE::IDLE);
        }
        return true;
    case UNITSTATE::KNOCKDOWN:
        if (updateJump(dt, 20.0f) || isGrounded())
            setState(UNITSTATE::KNOCKDOWNGROUNDED);
        return true;
    case UNITSTATE::GROUNDHIT:
    case UNITSTATE::KNOCKDOWNGROUNDED:
        m_lyingTime += dt;
        if (m_lyingTime >= knockDownTime)
            standUp();
        else if (state() == UNITSTATE::GROUNDHIT && m_stateTime >= kGroundHitTime)
            setState(UNITSTATE::KNOCKDOWNGROUNDED);
        return true;
    case UNITSTATE::STANDUP:
        if (m_stateTime >= standUpTime)
            setState(UNITSTATE::IDLE);
        return true;
    case UNITSTATE::DEATH:
        updateJump(dt, 20.0f);
        return true;
    default:
        return false;
    }
}

} // namespace vexo
