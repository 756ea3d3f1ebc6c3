#pragma once
// One upgradable stat of a gun, stored under "Gun" + gun id + item name.
#include "economy/upgrade_levels.h"

namespace vexo {

using UpgradeItem = UpgradeLevels<kGunItemKey>;

} // namespace vexo
