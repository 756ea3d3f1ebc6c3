#pragma once
// A bare plane to fight on: a player and enemies made by hand, no scene content.
#include "platform/combat/enemy_ai.h"
#include "platform/combat/health_system.h"
#include "platform/combat/plane_bounds.h"
#include "platform/combat/player_combat.h"
#include "platform/engine/engine.h"
#include "support/recorder.h"

namespace vexo::test {

inline DamageObject jab(int damage, float duration = 0.3f) {
    DamageObject d(damage, nullptr);
    d.duration = duration;
    d.CollSize = 1.0f;
    d.collDistance = 0.8f;
    d.collHeight = 1.2f;
    return d;
}

struct Arena {
    Engine engine;

    // Made outside a scene build, a component is awake at once: its health is set after.
    static void setHealth(HealthSystem& h, int hp) { h.MaxHp = h.CurrentHp = hp; }

    Arena() { PlaneBounds::of(engine) = PlaneBounds{-20.0f, 20.0f, 0.0f, 3.0f}; }

    PlayerCombat& player(Vec3 at = {0, 0, 1}, int hp = 100) {
        GameObject& o = engine.createObject("Player");
        o.transform().setPosition(at);
        o.addComponent<UnitState>();
        setHealth(o.addComponent<HealthSystem>(), hp);
        auto& p = o.addComponent<PlayerCombat>();
        p.PunchCombo = {jab(10), jab(11), jab(12)};
        p.KickCombo = {jab(15, 0.4f)};
        return p;
    }
    template <class AI = EnemyAI>
    AI& enemy(Vec3 at, int hp = 50) {
        GameObject& o = engine.createObject("Enemy");
        o.transform().setPosition(at);
        o.addComponent<UnitState>();
        setHealth(o.addComponent<HealthSystem>(), hp);
        auto& ai = o.addComponent<AI>();
        ai.attackList = {jab(5, 0.5f)};
        return ai;
    }
    void seconds(double s) { runFrames(engine, static_cast<int>(s * 30.0 + 0.5)); }
};

} // namespace vexo::test
