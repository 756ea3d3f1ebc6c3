/*
 * Runs the player's fighter from two inputs: action events, which doAction turns into a new state
 * or attack, and the per-frame update, which moves the body and carries that state to its end.
 * doAction puts each press through accepts first. The combos link the two halves: comboAttack
 * picks the next blow by the end time that update wrote when an earlier one finished. Death starts
 * a delayed game-over routine, which Revive cancels.
 */
#include "platform/combat/player_combat.h"

#include <cmath>

#include "platform/combat/combat_effects.h"
#include "platform/combat/enemy_ai.h"
#include "platform/combat/fight_gate.h"
#include "platform/combat/health_system.h"
#include "platform/combat/input_manager.h"
#include "platform/combat/ui_fader.h"
#include "platform/engine/engine.h"

namespace vexo {

namespace {

// The share of an attack's duration after which its box strikes.
constexpr float kStrikeAt = 0.4f;

bool isFree(UNITSTATE s) { return s == UNITSTATE::IDLE || s == UNITSTATE::WALK || s == UNITSTATE::DEFEND; }

bool isAttack(UNITSTATE s) {
    return s == UNITSTATE::PUNCH || s == UNITSTATE::KICK || s == UNITSTATE::GROUNDPUNCH || s == UNITSTATE::GROUNDKICK;
}

} // namespace

PlayerCombat::PlayerCombat() {
    targetTag = "Enemy";
    hitsProps = true;
    field("walkSpeed", walkSpeed);
    field("jumpForce", jumpForce);
    field("punchComboIndex", [this] { return m_punchIndex; });
    field("kickComboIndex", [this] { return m_kickIndex; });
    field("combo", [this] { return comboHits(); });
    expose("Revive", &PlayerCombat::Revive);
}

void PlayerCombat::awake() {
    CombatUnit::awake();
    gameObject().setTag("Player");
}

void PlayerCombat::onEnable() {
    m_actionListener = InputManager::events(engine()).onCombatInputEvent.connectScoped(
        Ref<Object>(*this), [this](INPUTACTION action) { doAction(action); });
}

void PlayerCombat::onDisable() { m_actionListener.reset(); }

void PlayerCombat::Revive() {
    // The game over runs as two routines, the delay and then the fade it starts, so both names are
    // stopped to cover a revive during either.
    stopRoutine("GameOver");
    stopRoutine("GameOverFade");
    m_deathHandled = false;
    m_height = 0.0f;
    m_verticalSpeed = 0.0f;
    m_knockBackX = 0.0f;
    m_attack = nullptr;
    setState(UNITSTATE::IDLE);
    if (HealthSystem* h = health())
        h->AddHealth(h->MaxHp);
    // A moment to get one's bearings: the enemies stand round the spot of the death.
    makeInvulnerable(continueGrace);
}

void PlayerCombat::readInput() {
    InputManager* input = InputManager::current(engine());
    // Without an input manager the last direction and guard stay in force.
    if (!input)
        return;
    m_move = input->direction();
    m_defendHeld = input->defendHeld();
}

bool PlayerCombat::accepts(INPUTACTION action) const {
    // Input still arrives while the game is paused or before the fight is on; the fight
    // does not.
    if (isDead() || engine().time().timeScale == 0.0f || !FightGate::open(engine()))
        return false;
    const UNITSTATE s = state();
    // Tested before isFree because JUMPING is not a free state. The kick moves the state to
    // JUMPKICK, which is refused below, so a jump gives one kick.
    if (action == INPUTACTION::KICK && s == UNITSTATE::JUMPING)
        return true;
    if (!isFree(s))
        return false;
    switch (action) {
    case INPUTACTION::PUNCH: return !PunchCombo.empty() || enemyLyingInReach(GroundPunchData);
    case INPUTACTION::KICK: return !KickCombo.empty() || enemyLyingInReach(GroundKickData);
    case INPUTACTION::JUMP: return isGrounded();
    case INPUTACTION::DEFEND: return true;
    default: return false; // the gun and the consumables answer their own actions
    }
}

void PlayerCombat::doAction(INPUTACTION action) {
    if (!accepts(action))
        return;
    if (action == INPUTACTION::KICK && state() == UNITSTATE::JUMPING) {
        beginAttack(JumpKickData, UNITSTATE::JUMPKICK);
        return;
    }
    switch (action) {
    case INPUTACTION::JUMP:
        setState(UNITSTATE::JUMPING);
        startJump(jumpForce);
        break;
    case INPUTACTION::PUNCH:
        if (enemyLyingInReach(GroundPunchData))
            beginAttack(GroundPunchData, UNITSTATE::GROUNDPUNCH);
        else
            comboAttack(PunchCombo, m_punchIndex, m_punchEnd, UNITSTATE::PUNCH);
        break;
    case INPUTACTION::KICK:
        if (enemyLyingInReach(GroundKickData))
            beginAttack(GroundKickData, UNITSTATE::GROUNDKICK);
        else
            comboAttack(KickCombo, m_kickIndex, m_kickEnd, UNITSTATE::KICK);
        break;
    case INPUTACTION::DEFEND:
        // A single press lasts until the next update, which goes on to IDLE or WALK unless defend
        // is held.
        setState(UNITSTATE::DEFEND);
        break;
    default: // the gun and the consumables answer their own actions
        break;
    }
}

// Plays the list in order, one blow per press, and starts over when the presses come too slowly.
// The wait counts from lastEnd, the end of the last finished blow, not from the press. With three
// attacks and index 0, the previous one is entry 2, so the finisher's own reset time applies.
void PlayerCombat::comboAttack(std::vector<DamageObject>& combo, int& index, double& lastEnd, UNITSTATE pose) {
    if (combo.empty())
        return;
    if (index >= static_cast<int>(combo.size()))
        index = 0;
    // The previous attack of the list says how long the combo waits for the next press.
    const int previous = index == 0 ? static_cast<int>(combo.size()) - 1 : index - 1;
    if (engine().time().time - lastEnd > combo[static_cast<size_t>(previous)].comboResetTime)
        index = 0;
    beginAttack(combo[static_cast<size_t>(index)], pose);
    // Moves on as the blow starts, whether or not it lands: in a list of three, 2 wraps to 0.
    index = (index + 1) % static_cast<int>(combo.size());
}

bool PlayerCombat::enemyLyingInReach(const DamageObject& attack) const {
    const Vec3 here = transform().position();
    for (EnemyAI& enemy : engine().registeredOfType<EnemyAI>()) {
        if (!enemy.isLyingDown() || enemy.isDead())
            continue;
        const Vec3 p = enemy.transform().position();
        // Positive when the enemy is on the side the player faces. With collDistance 1.0 and
        // CollSize 0.5, a lying enemy from 0 to 1.5 ahead counts, and one just behind does not.
        const float ahead = (p.x - here.x) * facingSign(currentDirection);
        if (ahead >= 0.0f && ahead <= attack.collDistance + attack.CollSize && std::fabs(p.z - here.z) < 0.6f)
            return true;
    }
    return false;
}

void PlayerCombat::update() {
    const float dt = engine().time().deltaTime;
    // With game time stopped nothing below runs, so state and input stay frozen.
    if (dt <= 0.0f)
        return;
    readInput();
    // Reactions go first: while they hold the unit, walking, guarding and its own attack wait.
    if (updateReactions(dt))
        return;
    const UNITSTATE s = state();
    if (s == UNITSTATE::JUMPING || s == UNITSTATE::JUMPKICK) {
        movePlane({m_move.x * walkSpeed, m_move.y * depthSpeed}, dt);
        // The kick is tried every frame from 0.1 seconds in until it hits something, so it can
        // connect late in the jump, but it stops after the first frame that hits.
        if (s == UNITSTATE::JUMPKICK && m_attack && !m_attackStruck && stateTime() >= 0.1f)
            m_attackStruck = strike(*m_attack) > 0;
        if (updateJump(dt, gravity)) {
            m_attack = nullptr;
            setState(UNITSTATE::IDLE);
        }
        return;
    }
    if (isAttack(s)) {
        const UNITSTATE pose = s;
        // The end time is written only for the standing combos, so a ground attack leaves their
        // timing and index alone.
        if (advanceAttack(kStrikeAt)) {
            // The combo waits for its next press from here.
            if (pose == UNITSTATE::PUNCH)
                m_punchEnd = engine().time().time;
            else if (pose == UNITSTATE::KICK)
                m_kickEnd = engine().time().time;
        }
        return;
    }
    // Stands after the jump and attack branches, so a move already begun when the gate closes
    // still plays out.
    if (!FightGate::open(engine())) {
        setState(UNITSTATE::IDLE);
        return;
    }
    if (m_defendHeld) {
        setState(UNITSTATE::DEFEND);
        return;
    }
    if (std::fabs(m_move.x) > 0.1f || std::fabs(m_move.y) > 0.1f) {
        // Only sideways input turns the fighter: a move of (0, 1) walks in depth and keeps the
        // facing.
        if (std::fabs(m_move.x) > 0.1f)
            currentDirection = m_move.x < 0.0f ? DIRECTION::Right : DIRECTION::Left;
        movePlane({m_move.x * walkSpeed, m_move.y * depthSpeed}, dt);
        setState(UNITSTATE::WALK);
    } else {
        setState(UNITSTATE::IDLE);
    }
}

int PlayerCombat::comboHits() const {
    return engine().time().time - m_lastLanded <= comboWindow ? m_comboHits : 0;
}

void PlayerCombat::onBlowsLanded(int units) {
    // Goes through comboHits before the time is renewed, so an expired count is dropped. With 4
    // hits counted and 2 units struck, the result is 6 inside comboWindow and 2 after it.
    m_comboHits = comboHits() + units;
    m_lastLanded = engine().time().time;
}

void PlayerCombat::onDeath() {
    if (m_deathHandled)
        return;
    m_deathHandled = true;
    // The values are passed as parameters because a coroutine keeps its own copies of those, while
    // captures would vanish with the temporary lambda at the first wait.
    startRoutine("GameOver", [](PlayerCombat* self, float delay, float fade) -> Routine {
        co_await seconds(delay);
        self->startRoutine("GameOverFade", fadeIntoMenu(self->engine(), "GameOver", fade));
    }(this, gameOverDelay, gameOverFade));
}

} // namespace vexo
