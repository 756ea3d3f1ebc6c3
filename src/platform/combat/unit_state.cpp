/*
 * Names a state by using its value as an index, so the table must keep the order of UNITSTATE; a
 * value past its end gives "UNKNOWN".
 */
#include "platform/combat/unit_state.h"

namespace vexo {

std::string_view unitStateName(UNITSTATE state) {
    static constexpr std::string_view names[] = {
        "IDLE", "WALK", "JUMPING", "LAND", "JUMPKICK", "PUNCH", "KICK", "ATTACK", "DEFEND", "HIT",
        "DEATH", "THROW", "PICKUPITEM", "KNOCKDOWN", "KNOCKDOWNGROUNDED", "GROUNDPUNCH", "GROUNDKICK",
        "GROUNDHIT", "STANDUP", "USEWEAPON",
    };
    const auto i = static_cast<size_t>(state);
    return i < std::size(names) ? names[i] : "UNKNOWN";
}

UnitState::UnitState() { field("currentState", currentState); }

} // namespace vexo
