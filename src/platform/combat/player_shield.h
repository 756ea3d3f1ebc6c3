#pragma once
// A shield over a unit's health: damage taken through its HealthSystem comes off the
// shield first, and only what the shield cannot hold reaches health. Healing never
// refills it.
#include "platform/engine/component.h"

namespace vexo {

class PlayerShield : public Component {
public:
    int shield = 0;
    int maxShield = 0;

    PlayerShield();
    // Fills the shield to `value` and makes it the maximum.
    void setFull(int value);
    // Takes what it can of `amount` (0 or more) and returns the rest, for health to take.
    int absorb(int amount);
    float fraction() const;
};

} // namespace vexo
