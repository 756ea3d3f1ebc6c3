#pragma once
// The player's fighter: walks the plane by the input manager's direction, jumps, defends,
// and fights with its attack sets. Punches and kicks run through their combo lists: a
// press within an attack's `comboResetTime` after the previous one ended goes on to the
// next attack of the list, a later press starts the list again. A jump with a kick is the
// jump kick; punch or kick next to a lying enemy is a ground punch or ground kick.
#include <vector>

#include "platform/combat/combat_unit.h"
#include "platform/combat/damage_object.h"
#include "platform/base/signal.h"

namespace vexo {

class PlayerCombat : public CombatUnit {
public:
    std::vector<DamageObject> PunchCombo;
    std::vector<DamageObject> KickCombo;
    DamageObject JumpKickData;
    DamageObject GroundPunchData;
    DamageObject GroundKickData;
    float jumpForce = 7.0f;
    float gravity = 20.0f;
    // Seconds the "GameOver" menu waits after the death, before the fade.
    float gameOverDelay = 2.0f;
    float gameOverFade = 0.5f;
    // Seconds untouchable after a continue.
    float continueGrace = 2.0f;

    PlayerCombat();
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    // Input, also for scripts and tests: what a press of the action does in this state.
    void doAction(INPUTACTION action);
    // Whether a press of a fist or foot action would do anything now; false for the
    // others, which the loadout answers.
    bool accepts(INPUTACTION action) const;
    void setMoveInput(Vec2 direction) { m_move = direction; }
    void setDefendHeld(bool held) { m_defendHeld = held; }

    // Back on its feet with full health, after a continue.
    void Revive();

    // Blows landed in a row: each within comboWindow of the last, none taken meanwhile.
    int comboHits() const;
    float comboWindow = 1.5f;

    int punchComboIndex() const { return m_punchIndex; }
    int kickComboIndex() const { return m_kickIndex; }
    const DamageObject* currentAttack() const { return m_attack; }

protected:
    void onDeath() override;
    void onHitTaken() override { m_comboHits = 0; }
    void onBlowsLanded(int units) override;

private:
    void readInput();
    void comboAttack(std::vector<DamageObject>& combo, int& index, double& lastEnd, UNITSTATE pose);
    bool enemyLyingInReach(const DamageObject& attack) const;

    Vec2 m_move;
    bool m_defendHeld = false;
    int m_punchIndex = 0;
    int m_kickIndex = 0;
    double m_punchEnd = -100.0;
    double m_kickEnd = -100.0;
    bool m_deathHandled = false;
    int m_comboHits = 0;
    double m_lastLanded = -100.0;
    ScopedConnection m_actionListener; // while enabled
};

} // namespace vexo
