#pragma once
// One upgradable stat of a character (health, damage), stored under "Character" +
// character id + item name.
#include "economy/upgrade_levels.h"

namespace vexo {

using UpgradeItemCharacter = UpgradeLevels<kCharacterItemKey>;

} // namespace vexo
