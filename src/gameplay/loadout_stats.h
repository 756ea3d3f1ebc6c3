#pragma once
// What the menus' purchases mean in a stage: the carried gun's stats from its upgrade
// levels, the equipped armour's shield, and the health upgrade's maximum health.
#include <cstdint>

#include "economy/character_model.h"
#include "economy/gun_model.h"
#include "platform/combat/player_gun.h"

namespace vexo {

class StoreManager;

// The gun's stats at its current levels. The reload item is a speed, so that buying it
// helps: a reload takes kReloadSeconds / its value (1 and below: kReloadSeconds). The
// zoom item is the range: kBaseRange + kRangePerZoom * its value.
inline constexpr float kReloadSeconds = 4.0f;
inline constexpr float kBaseRange = 4.0f;
inline constexpr float kRangePerZoom = 1.0f;
PlayerGun::Stats gunStatsOf(GunModel gun);

// The armour value of the equipped pack ("SelectedArmour"), 0 when none is equipped or the
// index names no pack.
int shieldOfEquippedArmour(const StoreManager& ledger);

// What an upgrade item's current level holds above its level 0: what was bought, which a
// stage adds to the template's own value.
float boughtAboveLevelZero(const UpgradeItemCharacter& item);

// The template's maximum health raised by the character's health upgrade: by what its
// current level holds above level 0, so a character never bought up fights as authored.
int maxHpWithHealthUpgrade(int templateMaxHp, const CharacterModel& character);

} // namespace vexo
