#pragma once
// One attack: what it takes from the target, how long it lasts, and the box it hits on the
// plane (`CollSize` wide and deep, `collDistance` in front of the attacker, `collHeight`
// above its feet).
#include <string>

#include "platform/base/object.h"

namespace vexo {

class GameObject;

struct DamageObject {
    std::string animTrigger;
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
    Ref<GameObject> inflictor;

    DamageObject() = default;
    DamageObject(int damage_, GameObject* inflictor_) : damage(damage_), inflictor(inflictor_) {}
};

} // namespace vexo
