#pragma once
// What the player and the enemies share: a body on the plane (x along the screen, z into
// depth, y the height of a jump), a facing, health and state, and the reactions to a hit:
// defence, hit stun, knock-down, standing up and death.
#include <string>
#include <utility>
#include <vector>

#include "platform/combat/combat_values.h"
#include "platform/combat/damageable.h"
#include "platform/combat/unit_state.h"
#include "platform/engine/component.h"
#include "platform/engine/transform.h"
#include "platform/base/math.h"

namespace vexo {

class HealthSystem;
class UnitState;

class CombatUnit : public Component, public IDamagable, public Transform::MoveListener {
public:
    CombatUnit();
    ~CombatUnit() override;
    DIRECTION currentDirection = DIRECTION::Left; // Left faces +x
    float walkSpeed = 3.0f;   // units per second along x
    float depthSpeed = 2.0f;  // units per second along z
    float hitRecoverTime = 0.35f;
    float knockDownTime = 1.1f; // on the ground before standing up
    float standUpTime = 0.45f;
    // Blocks in a row that break a guard (a blow that knocks down breaks it at once), and
    // how long the unit then stays open.
    int guardBreakHits = 3;
    float guardBreakTime = 0.9f;
    // Untouchable for this long once back on its feet (and while standing up).
    float recoveryTime = 0.6f;
    float knockBackSpeed = 4.0f;
    // The tag of what this unit's attacks hit: "Enemy" for the player, "Player" for enemies.
    std::string targetTag;
    // Whether its attacks also break props tagged "Destroyable".
    bool hitsProps = false;

    UNITSTATE state() const;
    void setState(UNITSTATE s);
    HealthSystem* health() const;
    bool isDead() const;
    bool isGrounded() const { return m_height <= 0.0f; }
    // Lying on the ground after a knock-down: only ground attacks reach it.
    bool isLyingDown() const;
    virtual bool isDefending() const { return state() == UNITSTATE::DEFEND; }
    // Hits pass through it: standing up, just after, and after a continue.
    bool isInvulnerable() const;
    void makeInvulnerable(float seconds);
    // Reeling from a broken guard: open to every blow until it recovers.
    bool isGuardBroken() const { return m_guardBroken && state() == UNITSTATE::HIT; }
    // Held still by the hit-stop of a blow that landed, given or taken.
    bool isFrozen() const;
    void hitStop(float seconds);
    static float hitStopOf(const DamageObject& damage);
    // Seconds since the last hit that took health, for the damage flash.
    float sinceLastDamage() const;
    // An attack is under way and its blow has not landed yet: the wind-up a player reads.
    bool isWindingUp() const { return m_attack && !m_attackStruck; }

    void Hit(const DamageObject& damage) override;
    // Strikes everything damageable tagged `targetTag` inside the attack's box; returns
    // how many were hit.
    int strike(const DamageObject& attack);
    // Turns towards a point on the plane.
    void lookAt(Vec3 point);

    void awake() override;
    void moved(Transform& transform) override;

protected:
    // Moves by a velocity on the plane (x, z) for one frame, held inside the plane's bounds.
    void movePlane(Vec2 velocityXZ, float dt);
    // Runs the timed states (hit, knock-down, stand-up); true while the unit cannot act.
    bool updateReactions(float dt);
    // Advances a jump's height; true on the frame it lands.
    bool updateJump(float dt, float gravity);
    void startJump(float upSpeed) { m_verticalSpeed = upSpeed; m_height = 0.0001f; }
    float stateTime() const { return m_stateTime; }
    void resetStateTime() { m_stateTime = 0.0f; }
    // The attack under way: it strikes once, `strikeAt` of its duration in, and ends with
    // its duration. True on the frame it ends (the unit is idle again then).
    void beginAttack(const DamageObject& attack, UNITSTATE pose);
    bool advanceAttack(float strikeAt);
    void dropAttack() { m_attack = nullptr; }
    const DamageObject* m_attack = nullptr;
    bool m_attackStruck = false;

    virtual void onDeath() {}
    // A unit may raise its guard as a hit comes in; true when it did.
    virtual bool raiseGuard(const DamageObject&) { return false; }
    virtual void onHitTaken() {}
    // A unit may take a blow's damage without flinching, keeping what it was doing.
    virtual bool standsThrough(const DamageObject&) const { return false; }
    virtual void onGuardBroken() {}
    // Its melee blow took health from `units` units.
    virtual void onBlowsLanded(int /*units*/) {}

    float m_height = 0.0f;
    float m_verticalSpeed = 0.0f;
    float m_stateTime = 0.0f;
    float m_knockBackX = 0.0f;
    double m_lastDamageTime = -100.0;
    double m_invulnerableUntil = -100.0;
    double m_frozenUntil = -100.0;
    double m_lastBlockTime = -100.0;
    int m_blocksInRow = 0;
    bool m_guardBroken = false;
    float m_lyingTime = 0.0f; // on the ground since the knock-down, whatever hit it there

private:
    friend class UnitPlane;
    int m_planeIndex = -1;
    // The unit's own state and health, found once rather than at every ask.
    template <class T>
    T* sibling(Ref<T>& kept) const;
    UnitState* unitState() const;
    mutable Ref<UnitState> m_unitState;
    mutable Ref<HealthSystem> m_health;
    // What a strike found, kept from strike to strike so that a strike allocates nothing.
    struct StrikeTarget {
        Ref<GameObject> object;
        IDamagable* damageable;
        const CombatUnit* unit; // or nullptr for a prop
    };
    std::vector<StrikeTarget> m_strikeTargets;
    void applyHeight();
    void standUp();
    void blocked(const DamageObject& damage);
    // An opponent stands right in front in the direction of `dx`.
    bool blockedTowards(float dx) const;
};

} // namespace vexo
