#pragma once
// What answers the actions beyond the fists on the player's object: the gun and the
// consumables, which the game wires to its ledger. The kit asks it, for a bot, what a
// press would do now, the way a player reads the HUD's counts and buttons.
#include "platform/combat/combat_values.h"

namespace vexo {

class ILoadoutActions {
public:
    virtual ~ILoadoutActions() = default;
    // Whether a press of `action` would do anything now.
    virtual bool accepts(INPUTACTION action) const = 0;
    // How many uses of a consumable are left; 0 for the gun's actions and the fists.
    virtual int usesLeft(INPUTACTION action) const = 0;
};

} // namespace vexo
