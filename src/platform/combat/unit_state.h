#pragma once
// The state of a unit as game code and the kit exchange it; a figure's pose follows it.
#include <string_view>

#include "platform/engine/component.h"

namespace vexo {

enum class UNITSTATE {
    IDLE = 0, WALK = 1, JUMPING = 2, LAND = 3, JUMPKICK = 4, PUNCH = 5, KICK = 6, ATTACK = 7,
    DEFEND = 8, HIT = 9, DEATH = 10, THROW = 11, PICKUPITEM = 12, KNOCKDOWN = 13,
    KNOCKDOWNGROUNDED = 14, GROUNDPUNCH = 15, GROUNDKICK = 16, GROUNDHIT = 17, STANDUP = 18,
    USEWEAPON = 19,
};

// "IDLE", "WALK", ...
std::string_view unitStateName(UNITSTATE state);

class UnitState : public Component {
public:
    UNITSTATE currentState = UNITSTATE::IDLE;

    UnitState();
    void SetState(UNITSTATE state) { currentState = state; }
};

} // namespace vexo
