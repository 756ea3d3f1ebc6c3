#pragma once
// One attack: what it takes from the target, how long it lasts, and the box it hits on the
// plane (`CollSize` wide and deep, `collDistance` in front of the attacker, `collHeight`
// above its feet).
#include <string>

#include "platform/engine/game_object.h"

namespace vexo {

struct DamageObject {
    // The figure's pose while the blow is given.
    enum class Pose { Punch, Kick };

    std::string animTrigger; // the attack's name
    Pose pose = Pose::Punch;
    int damage = 0;
    float duration = 1.0f;
    float comboResetTime = 0.5f;
    std::string hitSFX;
    bool knockDown = false;
    bool slowMotionEffect = false;
    bool DefenceOverride = false;
    bool isGroundAttack = false;
    float CollSize = 0.0f;
    float collDistance = 0.0f;
    float collHeight = 0.0f;
    // Seconds the attacker shows the blow coming before the attack itself starts: time to
    // read it and guard or step away.
    float windUp = 0.0f;
    Ref<GameObject> inflictor;

    DamageObject() = default;
    DamageObject(int damage_, GameObject* inflictor_) : damage(damage_), inflictor(inflictor_) {}
};

} // namespace vexo
