#pragma once
// An enemy: walks, attacks, defends, is hit, knocked down, stands up and dies. Whenever it
// is free to act it calls `decide()`, the step that chooses what to do; the game overrides
// it. The actions it offers keep a distance from the target on the plane: the attack,
// close, medium and far distances, each class reaching up to its distance plus the margin.
#include <string>
#include <vector>

#include "platform/combat/combat_unit.h"
#include "platform/combat/damage_object.h"

namespace vexo {

class EnemyAI : public CombatUnit {
public:
    std::string enemyName = "Enemy";
    ENEMYTACTIC enemyTactic = ENEMYTACTIC::ENGAGE;
    // The tactic it keeps while others have their turn to engage.
    ENEMYTACTIC waitingTactic = ENEMYTACTIC::KEEPMEDIUMDISTANCE;
    // Bosses engage whatever their turn.
    bool alwaysEngage = false;
    std::vector<DamageObject> attackList;
    float attackRangeDistance = 1.1f;
    float closeRangeDistance = 2.2f;
    float midRangeDistance = 4.0f;
    float farRangeDistance = 6.5f;
    float rangeMarging = 0.4f;
    float attackInterval = 1.4f;
    // Chance in 0..1 to raise its guard when the player's attack comes near.
    float defendChance = 0.0f;
    float defendDuration = 0.6f;
    // Seconds after a guard is lowered before it may be raised again.
    float guardCooldown = 0.8f;
    Ref<GameObject> target;

    EnemyAI();
    void awake() override;
    void update() override;

    // --- what `decide` uses ------------------------------------------------------------
    RANGE distanceClass() const;
    float distanceToTarget() const;
    void LookAtTarget();
    // Walks towards or away from the target so that it stands `distance` from it, within
    // `margin`; stands ready once there.
    void WalkTo(float distance, float margin);
    void Ready();
    void Attack();
    // The edge of the plane lies right behind it in the direction it walks.
    bool cliffSpotted() const;
    double lastAttackTime = -100.0;
    float sinceLastAttack() const;

    // The kit's own step engages; the game replaces it.
    virtual void decide();

    // Winding up a blow (state ATTACK): the attack to come and the seconds before it
    // starts; nullptr and 0 otherwise.
    const DamageObject* windingUp() const { return m_windUpAttack; }
    float windUpLeft() const { return m_windUpLeft; }

protected:
    void onDeath() override;
    void onHitTaken() override;
    // A blow wound up is committed: the unit takes what hits it meanwhile and strikes
    // anyway, so a player who mashes through a wind-up still takes the blow, and only one
    // who reads it and guards is spared.
    bool standsThrough(const DamageObject&) const override { return m_windUpAttack != nullptr; }
    void onGuardBroken() override;
    bool raiseGuard(const DamageObject& damage) override;

private:
    void findTarget();
    void strikeWith(const DamageObject& attack);
    void keepApart(float dt);
    void abandonAttack();
    // Another live enemy stands about where this one does, nearer to the target (or level
    // with it and woken after this one).
    bool crowdsNearerOne() const;
    // Another live enemy stands at (spotX, spotZ) and is nearer to it than this one.
    bool spotTaken(float spotX, float spotZ) const;
    // Another live enemy within reachX of x and half a personal space of z stands nearer to
    // towardX than this one (or level with it and woken after this one).
    bool nearerOneAt(float x, float z, float reachX, float towardX) const;
    // visit(entry, comesLater) for each other enemy within reachX of x and reachZ of z,
    // down or not (the visit asks, after its cheaper tests), its plane entry giving where
    // it stands, in no set order, until it answers true; comesLater: woken after this one.
    template <class Visit>
    bool anyNeighbour(float x, float z, float reachX, float reachZ, Visit&& visit) const;

    Vec2 m_walk; // this frame's walking direction, set by WalkTo
    Vec2 m_stepAside; // this frame's step out of another enemy, set by keepApart
    double m_guardLowered = -100.0;
    int m_attackIndex = 0;
    const DamageObject* m_windUpAttack = nullptr; // into attackList
    float m_windUpLeft = 0.0f;
};

} // namespace vexo
